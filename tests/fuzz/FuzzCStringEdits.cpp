// CString's own buffer: assignment, append (also to itself), move, compare and Empty,
// driven by fuzz bytes and checked against std::string doing the same.
#include "CString.h"
#include "CStringBytes.h"
#include "FuzzCheck.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>
#include <utility>

namespace {

constexpr int kSlots = 4;
// Repeated self-appends double a string; this keeps them within memory limits.
constexpr std::size_t kMaxBytes = 1 << 20;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider fdp(data, size);
    CString strings[kSlots];
    std::string models[kSlots];
    for (int step = 0; step < 64 && fdp.remaining_bytes() > 0; ++step) {
        const int op = fdp.ConsumeIntegralInRange(0, 7);
        const int a = fdp.ConsumeIntegralInRange(0, kSlots - 1);
        const int b = fdp.ConsumeIntegralInRange(0, kSlots - 1);
        switch (op) {
        case 0: { // from bytes, NULs included
            const std::string bytes = fdp.ConsumeRandomLengthString(4096);
            strings[a] = CString(bytes.data(), static_cast<int>(bytes.size()));
            models[a] = bytes;
            break;
        }
        case 1: { // from a C string: stops at the first NUL
            const std::string bytes = fdp.ConsumeRandomLengthString(4096);
            strings[a] = CString(bytes.c_str());
            models[a] = bytes.substr(0, bytes.find('\0'));
            break;
        }
        case 2: // a may be b: appending a string to itself
            if (models[a].size() + models[b].size() > kMaxBytes)
                break;
            strings[a] += strings[b];
            models[a] += std::string(models[b]);
            break;
        case 3: // a may be b: self-assignment
            strings[a] = strings[b];
            models[a] = models[b];
            break;
        case 4:
            if (a != b) {
                strings[a] = std::move(strings[b]);
                models[a] = models[b];
                models[b].clear(); // a moved-from CString is empty
            }
            break;
        case 5:
            strings[a].Empty();
            models[a].clear();
            break;
        case 6: {
            const CString copy(strings[a]);
            FuzzExpectEqual(Bytes(copy), models[a], "copy");
            break;
        }
        case 7:
            if ((strings[a] == strings[b]) != (models[a] == models[b]) ||
                (strings[a] != strings[b]) != (models[a] != models[b]))
                FuzzExpectEqual(Bytes(strings[a]) + "|" + Bytes(strings[b]), "", "compare");
            break;
        }
        FuzzExpectEqual(Bytes(strings[a]), models[a], "slot a");
        FuzzExpectEqual(Bytes(strings[b]), models[b], "slot b");
        if (strings[a].GetString()[strings[a].GetLength()] != '\0' ||
            strings[a].IsEmpty() != models[a].empty())
            FuzzExpectEqual("unterminated or wrong IsEmpty", "", "terminator");
    }
    return 0;
}
