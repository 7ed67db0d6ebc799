// The two lines of an entry, for any name bytes and any code: FormatListLine
// "<name>: 0x<hex>" and FormatHeaderLine "#define <name>  0x<hex>\n".
#include "CStringBytes.h"
#include "ColorTable.h"
#include "ExpectedText.h"
#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "HeaderFile.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider fdp(data, size);
    const bool wide = fdp.ConsumeBool();
    const std::uint32_t code =
        wide ? fdp.ConsumeIntegral<std::uint32_t>() : fdp.ConsumeIntegral<std::uint16_t>();
    const std::string name = ConsumeName(fdp, 1 << 20);
    const CString typed(name.data(), static_cast<int>(name.size()));

    const std::string shown = AsCString(name), hex = Hex4(code);
    FuzzExpectEqual(Bytes(FormatListLine(typed, code)), shown + ": 0x" + hex, "FormatListLine");
    FuzzExpectEqual(Bytes(FormatHeaderLine(typed, code)), HeaderLine(shown, code) + "\n",
                    "FormatHeaderLine");
    return 0;
}
