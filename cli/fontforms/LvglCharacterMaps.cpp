/*
 * Splits a font's glyphs, whose codes must ascend, into character maps that cover each glyph once
 * and in order. Codes 32, 48 to 57 and 65 give a list of one, a run of ten and a list of one.
 */
#include "fontforms/LvglCharacterMaps.h"

#include <algorithm>

namespace {

constexpr std::size_t kTinyRun = 4; // consecutive codes from this many on get a map of their own

std::size_t RunFrom(const BitmapFont& font, std::size_t i) {
    std::size_t n = 1;
    while (i + n < font.glyphs.size() && font.glyphs[i + n].code == font.glyphs[i].code + n)
        ++n;
    return n;
}

} // namespace

std::vector<LvglCmap> LvglCmapsOf(const BitmapFont& font) {
    std::vector<LvglCmap> maps;
    const std::size_t n = font.glyphs.size();
    for (std::size_t i = 0; i < n;) {
        const std::size_t run = std::min<std::size_t>(RunFrom(font, i), 0xFFFF);
        if (run >= kTinyRun) {
            maps.push_back({i, run, false});
            i += run;
            continue;
        }
        LvglCmap sparse{i, 0, true};
        // The 0xFFFE keeps last - first + 1 within 16 bits.
        while (i < n && font.glyphs[i].code - font.glyphs[sparse.first].code <= 0xFFFE &&
               (sparse.count == 0 || RunFrom(font, i) < kTinyRun)) {
            ++sparse.count;
            ++i;
        }
        maps.push_back(sparse);
    }
    return maps;
}
