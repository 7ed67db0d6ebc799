/*
 * Fits kerning into LVGL's signed 8-bit values and picks between a list of pairs and a table of
 * classes. One scale, set by the largest value, serves the whole font. Classes are built from
 * values already rounded at that scale, so glyphs that differ only by what rounding drops can
 * share a class. ChooseLvglKerning builds the classes to count them and to compare the bytes of
 * both layouts.
 */
#include "fontforms/LvglKerning.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <utility>

namespace {

using Line = std::vector<std::pair<unsigned, int>>; // (other glyph id, value), value not 0

// Each glyph id's class by its line of kerning: equal lines one class, an empty line class 0.
std::vector<unsigned> ClassesOf(const std::vector<Line>& lines, unsigned& count) {
    // Lines compare element by element, so the same kerning met in another order would make
    // another class; sorted pairs keep the ids in rows and columns ascending.
    std::map<Line, unsigned> seen;
    std::vector<unsigned> classes(lines.size(), 0);
    count = 0;
    for (std::size_t id = 0; id < lines.size(); ++id) {
        if (lines[id].empty())
            continue;
        auto found = seen.emplace(lines[id], count + 1);
        if (found.second)
            ++count;
        classes[id] = found.first->second;
    }
    return classes;
}

} // namespace

unsigned LvglKernScale(const BitmapFont& font) {
    int most = 0;
    for (const KerningPair& p : font.kerning)
        most = std::max(most, std::abs(p.value16));
    // Rounded up so that the largest value fits: 200 gives (3200 + 126) / 127 = 26, and is then
    // stored as 3213 / 26 = 123.
    return most <= 127 ? 16 : static_cast<unsigned>((most * 16 + 126) / 127);
}

int LvglKernValue(int value16, unsigned scale) {
    const long scaled = static_cast<long>(value16) * 16;
    const long half = static_cast<long>(scale) / 2;
    return static_cast<int>(scaled >= 0 ? (scaled + half) / scale : -((-scaled + half) / scale));
}

bool LvglWideGlyphIds(const BitmapFont& font) {
    return font.glyphs.size() + 1 > 256;
}

LvglKernClasses LvglKernClassesOf(const BitmapFont& font) {
    const unsigned scale = LvglKernScale(font);
    const std::size_t ids = font.glyphs.size() + 1;
    std::vector<Line> rows(ids), columns(ids);
    for (const KerningPair& p : font.kerning) {
        const int value = LvglKernValue(p.value16, scale);
        if (value == 0)
            continue;
        rows[p.left + 1].push_back({p.right + 1, value});
        columns[p.right + 1].push_back({p.left + 1, value});
    }
    LvglKernClasses c;
    c.left = ClassesOf(rows, c.leftCount);
    c.right = ClassesOf(columns, c.rightCount);
    c.values.assign(static_cast<std::size_t>(c.leftCount) * c.rightCount, 0);
    // A pair in rows is in columns too, so both its classes are at least 1 and the index stays at
    // 0 or above. With 3 right classes, left 2 and right 1 land at 3.
    for (std::size_t id = 0; id < ids; ++id)
        for (const auto& [right, value] : rows[id])
            c.values[(c.left[id] - 1) * c.rightCount + c.right[right] - 1] = value;
    return c;
}

std::size_t LvglKernPairBytes(const BitmapFont& font) {
    return font.kerning.size() * (LvglWideGlyphIds(font) ? 5 : 3);
}

std::size_t LvglKernClassBytes(const BitmapFont& font, const LvglKernClasses& classes) {
    return 2 * (font.glyphs.size() + 1) + classes.values.size();
}

bool ChooseLvglKerning(const BitmapFont& font, KerningChoice choice, KerningLayout& layout,
                       std::string& problem) {
    layout = KerningLayout::Pairs;
    if (choice == KerningChoice::Pairs || font.kerning.empty())
        return true;
    const LvglKernClasses classes = LvglKernClassesOf(font);
    const unsigned most = std::max(classes.leftCount, classes.rightCount);
    if (most > kLvglMaxKernClasses) {
        // layout is already Pairs here, so auto falls back to them without a problem.
        if (choice == KerningChoice::Auto)
            return true;
        problem = "the kerning needs " + std::to_string(most) + " classes of " +
                  (classes.leftCount > kLvglMaxKernClasses ? "left" : "right") +
                  " glyphs, over LVGL's " + std::to_string(kLvglMaxKernClasses);
        return false;
    }
    if (choice == KerningChoice::Classes ||
        LvglKernClassBytes(font, classes) < LvglKernPairBytes(font))
        layout = KerningLayout::Classes;
    return true;
}
