#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// One glyph of a BDF font: its box and its bits, rows from the top, each row a whole number of
// bytes, the leftmost pixel in the first byte's top bit (as the file's hex rows lie).
struct BdfGlyph {
    char32_t code = 0;
    int advance = 0; // DWIDTH's x: pixels
    unsigned width = 0, height = 0;
    int left = 0, bottom = 0; // BBX's offsets: the box's lower left corner from the pen
    std::vector<std::uint8_t> bits;

    unsigned RowBytes() const { return (width + 7) / 8; }
    bool Pixel(unsigned x, unsigned y) const {
        return bits[std::size_t{y} * RowBytes() + x / 8] >> (7 - x % 8) & 1;
    }
};

// A font in Adobe's Glyph Bitmap Distribution Format 2.1 (X11's bitmap fonts): one size, one
// bit a pixel. Its characters are Unicode's: the font's CHARSET_REGISTRY is ISO10646,
// ISO8859-1 or ASCII's ISO646.1991-IRV, or it names none.
struct BdfFont {
    unsigned pixelSize = 0;       // PIXEL_SIZE, or SIZE's points at its vertical resolution
    int ascent = 0, descent = 0;  // FONT_ASCENT, FONT_DESCENT (down, positive)
    std::string name;             // FONT
    std::string family;           // FAMILY_NAME
    std::string version;          // FONT_VERSION
    std::vector<BdfGlyph> glyphs; // the encoded glyphs, in the file's order
    std::vector<std::pair<char32_t, unsigned>> byCode; // code and glyph number, by code

    // Glyph number (1 up, its place in glyphs + 1) of a character; 0: none. Where two glyphs
    // have one ENCODING, the first.
    unsigned GlyphOf(char32_t code) const;
};

// Whether bytes begin as a BDF file does ("STARTFONT ").
bool LooksLikeBdf(std::string_view bytes);

// Reads a BDF file's text within FontLimits.h's limits; false with error "line N: what is
// wrong" (or "cut off ...": the text ends before ENDFONT).
bool ReadBdf(std::string_view text, BdfFont& font, std::string& error);
