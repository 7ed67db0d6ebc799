#pragma once

#include "ExpectedText.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <string>

// A name that is usually as fuzzed and sometimes stretched to many kilobytes, so buffer
// boundaries and long-string paths get exercised without huge inputs.
inline std::string ConsumeName(FuzzedDataProvider& fdp, std::size_t maxBytes) {
    const unsigned char stretch = fdp.ConsumeIntegral<unsigned char>();
    std::string piece = fdp.ConsumeRandomLengthString();
    unsigned repeat = stretch < 224 ? 1u : 1u + (stretch - 223u) * 40u;
    if (!piece.empty() && piece.size() * repeat > maxBytes)
        repeat = static_cast<unsigned>(maxBytes / piece.size());
    if (repeat == 0)
        repeat = 1;
    return Stretch(piece, repeat);
}
