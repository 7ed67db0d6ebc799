/*
 * Recognises input that is not UTF-8 text from its first bytes. A table of signatures is tried
 * first, in order, and then the pattern of NUL bytes that UTF-16 leaves in ASCII text.
 */
#include "text/NonTextInput.h"

namespace {

struct Signature {
    // Made from sv literals, which keep embedded NULs; a length found by strlen would stop at the
    // first one.
    std::string_view bytes;
    const char* what;
};

using namespace std::string_view_literals;

// UTF-32 before UTF-16: its byte-order mark begins with UTF-16's.
const Signature kSignatures[] = {
    {"\xFF\xFE\0\0"sv, "is UTF-32 text (little-endian); save it as UTF-8"},
    {"\0\0\xFE\xFF"sv, "is UTF-32 text (big-endian); save it as UTF-8"},
    {"\xFF\xFE"sv, "is UTF-16 text (little-endian); save it as UTF-8"},
    {"\xFE\xFF"sv, "is UTF-16 text (big-endian); save it as UTF-8"},
    {"\x89PNG"sv, "is a PNG image, not a palette"},
    {"GIF8"sv, "is a GIF image, not a palette"},
    {"\xFF\xD8\xFF"sv, "is a JPEG image, not a palette"},
    {"PK\x03\x04"sv, "is a ZIP archive (a Krita .kpl palette is one), not a text palette"},
    {"ASEF"sv, "is an Adobe swatch exchange file, not a text palette"},
    {"%PDF"sv, "is a PDF document, not a palette"},
};

} // namespace

const char* DescribeNonText(std::string_view first) {
    // substr stops at the end of a short input, so a file with fewer bytes than a signature simply
    // does not match it.
    for (const Signature& s : kSignatures)
        if (first.substr(0, s.bytes.size()) == s.bytes)
            return s.what;
    // Text in UTF-16 without a byte-order mark: every other byte of ASCII is NUL.
    if (first.size() >= 4 && first[0] != '\0' && first[1] == '\0' && first[2] != '\0' &&
        first[3] == '\0')
        return "is UTF-16 text (little-endian, no byte-order mark); save it as UTF-8";
    // The same test with the bytes in the other order: "AB" arrives as 00 41 00 42.
    if (first.size() >= 4 && first[0] == '\0' && first[1] != '\0' && first[2] == '\0' &&
        first[3] != '\0')
        return "is UTF-16 text (big-endian, no byte-order mark); save it as UTF-8";
    return nullptr;
}
