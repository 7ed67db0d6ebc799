// FormatListLine: "<name>: 0x<hex>" for any name bytes and any code.
#include "ColorTable.h"
#include "ExpectedText.h"
#include "FuzzCheck.h"
#include "FuzzInput.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider fdp(data, size);
    const bool wide = fdp.ConsumeBool();
    const std::uint32_t code = wide ? fdp.ConsumeIntegral<std::uint32_t>() : fdp.ConsumeIntegral<std::uint16_t>();
    const std::string name = ConsumeName(fdp, 1 << 20);

    const CString line = FormatListLine(CString(name.data(), static_cast<int>(name.size())), code);
    FuzzExpectEqual(std::string(line.GetString(), static_cast<size_t>(line.GetLength())),
                    AsCString(name) + ": 0x" + Hex4(code), "FormatListLine");
    return 0;
}
