/*
 * Prepares text for XML in two passes: PrintableText cuts it and escapes what is not printable,
 * then each character is copied, replaced by an entity or written as hex.
 */
#include "text/XmlText.h"

#include "text/PrintableText.h"
#include "text/Utf8.h"

#include <cstdio>

namespace {

// The characters XML 1.0 leaves out that PrintableText lets through.
bool IsXmlNonCharacter(char32_t c) {
    return c == 0xFFFE || c == 0xFFFF;
}

} // namespace

std::string XmlText(std::string_view text, std::size_t maxBytes) {
    // This comes before the entities are made, so the cut cannot split one and the limit does not
    // count their extra length.
    const std::string printable = PrintableText(text, maxBytes);
    std::string out;
    std::size_t pos = 0;
    while (pos < printable.size()) {
        const std::size_t start = pos;
        const char32_t c = DecodeUtf8(printable, pos);
        switch (c) {
        case '&':
            out += "&amp;";
            // Goes on with the while loop, past the copying below, which would add the raw
            // character as well.
            continue;
        case '<':
            out += "&lt;";
            continue;
        case '>':
            out += "&gt;";
            continue;
        case '"':
            out += "&quot;";
            continue;
        case '\'':
            out += "&apos;";
            continue;
        default:
            break;
        }
        if (IsXmlNonCharacter(c)) {
            // Every byte of the character is written out: U+FFFE becomes \xEF\xBF\xBE.
            for (std::size_t i = start; i < pos; ++i) {
                char hex[5];
                std::snprintf(hex, sizeof hex, "\\x%.2X", static_cast<unsigned char>(printable[i]));
                out += hex;
            }
        } else {
            out.append(printable, start, pos - start);
        }
    }
    return out;
}
