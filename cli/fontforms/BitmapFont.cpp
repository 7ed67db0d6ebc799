/*
 * Packs a glyph's levels into bytes and words the character names and refusals that the forms put
 * in their messages and comments.
 */
#include "fontforms/BitmapFont.h"

#include <cstdio>

std::vector<std::uint8_t> PackGlyph(const BitmapGlyph& glyph, unsigned bpp) {
    // Rounds up to whole bytes: 10 pixels at 1 bit take 2.
    std::vector<std::uint8_t> bytes((glyph.levels.size() * bpp + 7) / 8, 0);
    std::size_t bit = 0;
    for (std::uint8_t level : glyph.levels) {
        // The depth must divide 8, or a level would straddle two bytes and the shift go negative.
        // At 4 bits, levels 10 and 3 shift by 4 and 0 and give 0xa3.
        bytes[bit / 8] |= static_cast<std::uint8_t>(level << (8 - bpp - bit % 8));
        bit += bpp;
    }
    return bytes;
}

std::string CharacterName(char32_t code) {
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(code));
    std::string name = text;
    // Printable ASCII only, and none that could end a comment or a string.
    if (code > 0x20 && code < 0x7F && code != '*' && code != '/' && code != '\\' && code != '\'')
        name += std::string(" '") + static_cast<char>(code) + "'";
    return name;
}

std::string GlyphFieldOver(const BitmapGlyph& glyph, std::string_view library,
                           std::string_view field, long value, std::string_view limit) {
    return CharacterName(glyph.code) + ": " + std::string(library) + "'s " + std::string(field) +
           " would be " + std::to_string(value) + ", over its " + std::string(limit);
}
