/*
 * Decodes one UTF-8 character at a time and checks it strictly, so that callers can step through
 * any bytes and still advance on each call.
 */
#include "text/Utf8.h"

char32_t DecodeUtf8(std::string_view text, std::size_t& pos) {
    // The caller must make sure that pos is below text.size().
    const unsigned char lead = static_cast<unsigned char>(text[pos]);
    ++pos;
    if (lead < 0x80)
        return lead;
    int more = 0;
    char32_t c = 0, least = 0;
    // C0 and C1 are left out because they could only begin overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) {
        more = 1, c = lead & 0x1Fu, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        more = 2, c = lead & 0x0Fu, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        more = 3, c = lead & 0x07u, least = 0x10000;
    } else {
        return kNotUtf8;
    }
    if (pos + more > text.size())
        return kNotUtf8;
    for (int i = 0; i < more; ++i) {
        const unsigned char next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80)
            return kNotUtf8;
        c = (c << 6) | (next & 0x3Fu);
    }
    // The bytes E0 80 AF decode to 0x2F, below the 0x800 that three bytes must reach, and are
    // refused.
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return kNotUtf8;
    pos += more;
    return c;
}
