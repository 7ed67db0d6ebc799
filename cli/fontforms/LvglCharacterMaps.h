#pragma once

#include "fontforms/BitmapFont.h"

#include <cstddef>
#include <vector>

// LVGL's character maps of a font whose glyph ids follow its codes (glyph 0 reserved): a run of
// at least four consecutive codes is a FORMAT0_TINY map, the rest SPARSE_TINY maps of codes
// within 65,535 of their first. The C file and the binary file write the same maps.
struct LvglCmap {
    std::size_t first = 0, count = 0; // glyphs (their places in the font)
    bool sparse = false;
};

std::vector<LvglCmap> LvglCmapsOf(const BitmapFont& font);

// What LVGL's cmap_num, 9 bits, holds.
constexpr unsigned kLvglMaxCmaps = 511;
