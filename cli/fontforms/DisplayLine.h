#pragma once

#include "fontforms/BitmapFont.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// What a display library puts on the screen for a line of text from a form's data: its marks in
// pixels, x right of where the pen starts, y up from the baseline.
struct DisplayMark {
    int left = 0, top = 0; // the box's top left pixel
    unsigned width = 0, height = 0;
    std::vector<std::uint8_t> coverage; // width x height, 0 to 255, rows from the top
};

struct DisplayLine {
    std::vector<DisplayMark> marks; // in the order drawn
    int end = 0;                    // where the pen stops, pixels
};

// A glyph's levels as a mark at the pen, each level widened to 255 as LVGL's tables of opacity
// widen them (level x 255 / (2^bpp - 1)).
DisplayMark GlyphMark(const BitmapGlyph& glyph, unsigned bpp, int pen);

// A rectangle's one-pixel outline, as the libraries draw a character their font does not have.
DisplayMark BoxOutline(int left, int top, unsigned width, unsigned height);

// The place of a code's glyph in the font, or -1 when it has none.
long GlyphIndex(const BitmapFont& font, char32_t code);

// The kerning of two glyphs (their places) in sixteenths of a pixel as the font holds it; 0
// when the pair is not kerned or either place is -1.
int PairKerning(const BitmapFont& font, long left, long right);

// a / 2^shift rounded down, for negative values too (as the libraries' arithmetic shifts).
int FloorShift(long value, unsigned shift);
