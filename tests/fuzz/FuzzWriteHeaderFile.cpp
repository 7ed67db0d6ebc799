// WriteHeaderFile: a table of up to 50 fuzzed entries, written, read back and compared.
#include "ColorTable.h"
#include "ExpectedText.h"
#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "HeaderFile.h"
#include "ScratchDir.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Stretched names reach past the 4 KiB write buffer several times over.
constexpr std::size_t kMaxNameBytes = 20000;

const std::string& TargetPath() {
    static ScratchDir dir;
    static const std::string path = dir.File("colors.h");
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider fdp(data, size);
    CColorTable table;
    std::string expected;
    // One more than fits: the extra entry must be refused and leave the table as it was.
    for (int i = 0; i <= CColorTable::kCapacity && fdp.remaining_bytes() > 0; ++i) {
        const std::uint16_t code = fdp.ConsumeIntegral<std::uint16_t>();
        const std::string name = ConsumeName(fdp, kMaxNameBytes);
        const bool stored = table.Append(CString(name.data(), static_cast<int>(name.size())), code);
        if (stored != (i < CColorTable::kCapacity)) {
            std::fprintf(stderr, "Append of entry %d returned %d\n", i, stored);
            std::abort();
        }
        if (stored)
            expected += HeaderLine(WithCrLf(AsCString(name)), code) + "\r\n";
    }
    if (table.m_nColorCount > CColorTable::kCapacity)
        std::abort();

    try {
        WriteHeaderFile(TargetPath().c_str(), table);
    } catch (const CFileException& e) {
        std::fprintf(stderr, "WriteHeaderFile failed: cause %d, error %ld\n",
                     static_cast<int>(e.m_cause), e.m_lOsError);
        std::abort();
    }
    FuzzExpectEqual(ReadBytes(TargetPath()), expected, "header file bytes");
    return 0;
}
