/*
 * Makes arbitrary bytes fit to show in a message. A text over the limit is first cut to a head and
 * a tail on character boundaries, and each part is then escaped, so an escape is never split.
 */
#include "text/PrintableText.h"

#include "text/Utf8.h"

#include <cstdio>

namespace {

void AppendEscaped(std::string& out, unsigned char byte) {
    switch (byte) {
    case '\t':
        out += "\\t";
        return;
    case '\r':
        out += "\\r";
        return;
    case '\n':
        out += "\\n";
        return;
    default:
        break;
    }
    // Room for a backslash, "x", two digits and the closing NUL.
    char hex[5];
    std::snprintf(hex, sizeof hex, "\\x%.2X", byte);
    out += hex;
}

std::string Escaped(std::string_view text) {
    std::string out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = pos;
        const char32_t c = DecodeUtf8(text, pos);
        // The last range is the C1 controls, which take two bytes in UTF-8: U+0085 comes out as
        // \xC2\x85.
        const bool control = c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0);
        if (c == kNotUtf8 || control)
            for (std::size_t i = start; i < pos; ++i)
                AppendEscaped(out, static_cast<unsigned char>(text[i]));
        else
            out.append(text, start, pos - start);
    }
    return out;
}

// The length of the longest prefix of at most limit bytes that ends on a character boundary.
std::size_t WholeCharacters(std::string_view text, std::size_t limit) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t next = pos;
        DecodeUtf8(text, next);
        // A three-byte character that starts at byte 39 would end at 42, so with a limit of 40 the
        // prefix stops at 39.
        if (next > limit)
            break;
        pos = next;
    }
    return pos;
}

} // namespace

// The limit counts bytes before escaping, so the result can be longer. With a limit of 80, a text
// of 200 bytes keeps about 40 from each end, followed by "(200 bytes)".
std::string PrintableText(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes)
        return Escaped(text);
    const std::size_t half = maxBytes / 2;
    const std::string_view head = text.substr(0, WholeCharacters(text, half));
    std::size_t tailStart = text.size() - half;
    while (tailStart < text.size() && (static_cast<unsigned char>(text[tailStart]) & 0xC0) == 0x80)
        ++tailStart; // not inside a character
    return Escaped(head) + "..." + Escaped(text.substr(tailStart)) + " (" +
           std::to_string(text.size()) + " bytes)";
}

std::string PrintablePath(std::string_view path) {
    return PrintableText(path, 4096);
}

std::string Quoted(std::string_view text) {
    return "'" + PrintableText(text) + "'";
}
