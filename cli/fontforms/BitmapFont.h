#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A font drawn at one size and depth, as every form writes it: the glyphs' levels and metrics
// in pixels, the kerning between them.
struct BitmapGlyph {
    char32_t code = 0;  // the character it is written as (a range's "=>" moves it)
    char32_t drawn = 0; // the character of the font it was drawn from
    unsigned font = 0;  // which of the fonts, in the order given
    unsigned width = 0, height = 0;
    int left = 0;                     // the box's left edge, pixels right of the pen
    int top = 0;                      // the box's top edge, pixels above the baseline
    unsigned advance16 = 0;           // the pen's move, sixteenths of a pixel, rounded
    std::vector<std::uint8_t> levels; // width x height, 0 to 2^bpp - 1, rows from the top

    unsigned Advance() const { return (advance16 + 8) / 16; } // whole pixels, rounded
};

// Kerning of two glyphs (their places in BitmapFont::glyphs), sixteenths of a pixel.
struct KerningPair {
    unsigned left = 0, right = 0;
    int value16 = 0;
};

struct BitmapFont {
    unsigned size = 0; // pixels an em
    unsigned bpp = 4;
    int ascender = 0;                 // pixels above the baseline, rounded up
    int descender = 0;                // pixels, negative below the baseline, rounded down
    std::vector<BitmapGlyph> glyphs;  // by code, each code once
    std::vector<KerningPair> kerning; // by left, then right

    unsigned LineHeight() const { return static_cast<unsigned>(ascender - descender); }
};

// A glyph's levels packed at bpp bits, row after row without padding, the leftmost pixel in a
// byte's top bits; the last byte filled with zeros. LVGL's and Adafruit GFX's glyph bitmaps.
std::vector<std::uint8_t> PackGlyph(const BitmapGlyph& glyph, unsigned bpp);

// "U+0041 'A'" or "U+00B0", how messages and comments name a character.
std::string CharacterName(char32_t code);

// How a form refuses a glyph whose field its library cannot hold, e.g. "U+0042 'B': LVGL's
// box_h would be 300, over its 8 bits".
std::string GlyphFieldOver(const BitmapGlyph& glyph, std::string_view library,
                           std::string_view field, long value, std::string_view limit);
