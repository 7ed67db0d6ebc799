/*
 * Reads colours and codes from text and writes them as text. The parsers return false with a
 * message that quotes the input, and set their result only once everything has passed. ParseColor
 * tries six hex digits before three decimal channels; ParseCode checks the digits first and then
 * leaves it to UnpackPixel to find bits the format does not use.
 */
#include "color/ColorText.h"

#include "text/PrintableText.h"
#include "text/TextScan.h"

#include <cstdio>

namespace {

// Sets error only for a channel above 255; on other failures it stays empty and ParseColor puts in
// its general message.
bool ParseDecimalTriple(std::string_view text, Rgb888& color, std::string& error) {
    unsigned values[3] = {};
    for (int i = 0; i < 3; ++i) {
        const std::size_t comma = text.find(',');
        // The first two fields need a comma after them and the third must have none, so "1,2" and
        // "1,2,3,4" both fail.
        if ((i < 2) != (comma != std::string_view::npos))
            return false;
        const std::string_view field = TrimSpaces(text.substr(0, comma));
        if (!ParseChannel(field, values[i]))
            return false;
        if (values[i] > 255) {
            error = "channel value " + std::string(field) + " is above 255";
            return false;
        }
        text = i < 2 ? text.substr(comma + 1) : std::string_view();
    }
    color = {values[0], values[1], values[2]};
    return true;
}

} // namespace

bool ParseChannel(std::string_view digits, unsigned& value) {
    value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return false;
        // Growth stops at 100000 or more, so the value peaks at 99999 * 10 + 9 = 999999 and cannot
        // wrap. The loop still runs on, to refuse a later character that is no digit.
        if (value < 100000)
            value = value * 10 + static_cast<unsigned>(c - '0');
    }
    return !digits.empty();
}

bool ParseColor(std::string_view text, Rgb888& color, std::string& error) {
    error.clear();
    std::string_view hex = text;
    if (hex.substr(0, 1) == "#")
        hex.remove_prefix(1);
    else if (hex.substr(0, 2) == "0x" || hex.substr(0, 2) == "0X")
        hex.remove_prefix(2);
    unsigned rgb = 0;
    // The size test keeps short forms such as "#FFF" out. 12AB34 splits into 0x12, 0xAB and 0x34.
    if (hex.size() == 6 && ParseHex(hex, rgb)) {
        color = {rgb >> 16, (rgb >> 8) & 0xFFu, rgb & 0xFFu};
        return true;
    }
    // Works on the text with its prefix still on, so "#1,2,3" fails at the "#".
    if (text.find(',') != std::string_view::npos && ParseDecimalTriple(text, color, error))
        return true;
    if (error.empty())
        error = Quoted(text) + " is not a colour (#RRGGBB, RRGGBB, 0xRRGGBB or R,G,B)";
    return false;
}

bool ParseCode(std::string_view text, const PixelFormat& format, const PixelOptions& options,
               std::uint32_t& code, std::string& error) {
    std::string_view hex = text;
    if (hex.substr(0, 2) == "0x" || hex.substr(0, 2) == "0X")
        hex.remove_prefix(2);
    // Four bits a digit: 16 bits of storage allow 4. This is an upper limit only, so shorter codes
    // pass the length test.
    const std::size_t digits = format.storage / 4;
    unsigned value = 0;
    if (hex.size() > digits || !ParseHex(hex, value)) {
        const std::string x(digits, 'H');
        error = Quoted(text) + (format.storage == 8 ? " is not an " : " is not a ") +
                std::to_string(format.storage) + "-bit code (0x" + x + " or " + x + ")";
        return false;
    }
    PixelFields fields;
    if (!UnpackPixel(format, options, value, fields)) {
        error = Quoted(text) + " sets bits that " + std::string(format.name) +
                " does not use: " + DescribeLayout(format, options.bgr);
        return false;
    }
    code = value;
    return true;
}

std::string FormatCode(std::uint32_t code, const PixelFormat& format, bool decimal) {
    if (decimal)
        return std::to_string(code);
    static const char kDigits[] = "0123456789ABCDEF";
    std::string text = "0x";
    // The shift is signed so that the loop can end below 0; 16 bits run through 12, 8, 4 and 0.
    for (int shift = static_cast<int>(format.storage) - 4; shift >= 0; shift -= 4)
        text += kDigits[(code >> shift) & 0xFu];
    return text;
}

std::string FormatCode(std::uint16_t code) {
    return FormatCode(code, DefaultPixelFormat(), false);
}

std::string HexColor(Rgb888 c) {
    // Room for "#", six digits and the closing zero; a channel above 255 would make snprintf cut
    // the text short.
    char text[8];
    std::snprintf(text, sizeof text, "#%.2X%.2X%.2X", c.r, c.g, c.b);
    return text;
}

std::string FormatDecoded(const PixelFormat& format, PixelFields fields, Widening widening) {
    return HexColor(ShownColor(format, fields, widening)) + " " + DescribeFields(format, fields);
}
