#pragma once

#include "font/GlyphChoice.h"
#include "fontfiles/FontFace.h"
#include "fontforms/BitmapFont.h"

#include <string>
#include <vector>

struct LoadedFont {
    std::string path;
    FontFace face;
};

// Draws each chosen character from the first font that has it, at size pixels an em (the
// scale of FreeType's set_pixel_sizes: size / units per em, stb_truetype's
// ScaleForMappingEmToPixels), unhinted, its coverage cut to bpp bits: level = round(coverage
// x (2^bpp - 1) / 255), and at 1 bit a pixel at least half covered. The line's ascender and
// descender are the first font's hhea values scaled, rounded up and down (as FreeType's size
// metrics); kerning, between glyphs of one font, from its kern table, rounded to sixteenths.
// A bitmap font (FontFace::BitmapSize) is drawn only at its size, its units its pixels: its
// glyphs and metrics as it has them, a pixel it sets fully covered (the top level).
// Characters that no font has go to missing. false with error "FILE: glyph ...: what".
bool DrawFont(const std::vector<LoadedFont>& fonts, const std::vector<ChosenCharacter>& chosen,
              unsigned size, unsigned bpp, BitmapFont& font, std::vector<char32_t>& missing,
              std::string& error);
