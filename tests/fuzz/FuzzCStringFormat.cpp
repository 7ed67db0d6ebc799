// CString::Format with hostile names passed only as arguments.
#include "CString.h"
#include "CStringBytes.h"
#include "ExpectedText.h"
#include "FuzzCheck.h"
#include "FuzzInput.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>

// Formats fuzzed names, a number and a code through CString::Format and compares each result with
// a std::string built separately. The format strings are fixed, and the fuzzed bytes arrive only
// as arguments. The names may hold NULs, where %s stops, so the expected text comes from AsCString
// and not from the raw bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider fdp(data, size);
    const int number = fdp.ConsumeIntegral<int>();
    const unsigned code = fdp.ConsumeIntegral<unsigned>();
    const int precision = fdp.ConsumeIntegralInRange<int>(0, 5000);
    const std::string a = ConsumeName(fdp, 1 << 20);
    const std::string b = fdp.ConsumeRemainingBytesAsString();
    const CString nameA(a.data(), static_cast<int>(a.size()));
    const CString nameB(b.data(), static_cast<int>(b.size()));
    const std::string shownA = AsCString(a);
    const std::string shownB = AsCString(b);

    CString s;
    s.Format("%s", nameA.GetString());
    FuzzExpectEqual(Bytes(s), shownA, "%s");

    s.Format("%s|%s", nameA.GetString(), nameB.GetString());
    FuzzExpectEqual(Bytes(s), shownA + "|" + shownB, "%s|%s");

    // The precision is a minimum: 0x1F gives 001F, while 0x12345 keeps all five digits.
    s.Format("%d:%s:%.4X", number, nameB.GetString(), code);
    FuzzExpectEqual(Bytes(s), std::to_string(number) + ":" + shownB + ":" + Hex4(code),
                    "%d:%s:%.4X");

    s.Format("%%%s%%", nameA.GetString());
    FuzzExpectEqual(Bytes(s), "%" + shownA + "%", "%%%s%%");

    // Precision 3 turns "abcdef" into "abc", 0 gives nothing, and one past the end gives the whole
    // name, just as substr does.
    s.Format("%.*s", precision, nameA.GetString());
    FuzzExpectEqual(Bytes(s), shownA.substr(0, static_cast<size_t>(precision)), "%.*s");

    // The argument may be the string being formatted.
    CString self(nameA);
    // The argument points into self's own buffer, so the text must be read before that buffer is
    // overwritten or freed.
    self.Format("<%s>", self.GetString());
    FuzzExpectEqual(Bytes(self), "<" + shownA + ">", "self <%s>");

    // A shorter result after a longer one leaves nothing of the old content.
    self.Format("%s", nameB.GetString());
    FuzzExpectEqual(Bytes(self), shownB, "shrink %s");
    return 0;
}
