/*
 * Small scanning helpers that work on views without copying. The hex parsers build on one another:
 * the fixed-width one checks the length, then leaves the digits to the general one.
 */
#include "text/TextScan.h"

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

std::string_view TrimSpaces(std::string_view text) {
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

bool ParseHex(std::string_view digits, unsigned& value) {
    // Cleared first and built up digit by digit, so a refused text can leave a partial value:
    // "12g" leaves 0x12.
    value = 0;
    // Eight digits fill 32 bits; a ninth would push the first one out.
    if (digits.empty() || digits.size() > 8)
        return false;
    for (char c : digits) {
        const int d = HexDigit(c);
        if (d < 0)
            return false;
        value = value * 16 + static_cast<unsigned>(d);
    }
    return true;
}

bool ParseHexWord(std::string_view word, std::size_t digits, unsigned& value) {
    return word.size() == digits && ParseHex(word, value);
}
