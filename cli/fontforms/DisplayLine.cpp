/*
 * Gives the forms' line functions what they share: marks built from glyphs or boxes, lookups of
 * glyphs and kerning, and a rounding division. A line function finds a character's place with
 * GlyphIndex, may pass two such places to PairKerning, and adds a mark at its pen. Both lookups
 * are binary searches, so they rely on the order BitmapFont keeps.
 */
#include "fontforms/DisplayLine.h"

#include <algorithm>

DisplayMark GlyphMark(const BitmapGlyph& glyph, unsigned bpp, int pen) {
    DisplayMark mark;
    mark.left = pen + glyph.left;
    mark.top = glyph.top;
    mark.width = glyph.width;
    mark.height = glyph.height;
    // The highest level at this depth, which must map to 255: at 4 bits it is 15, and level 7
    // becomes 7 x 255 / 15 = 119.
    const unsigned most = (1u << bpp) - 1;
    mark.coverage.reserve(glyph.levels.size());
    for (std::uint8_t level : glyph.levels)
        mark.coverage.push_back(static_cast<std::uint8_t>(level * 255u / most));
    return mark;
}

DisplayMark BoxOutline(int left, int top, unsigned width, unsigned height) {
    DisplayMark mark;
    mark.left = left;
    mark.top = top;
    mark.width = width;
    mark.height = height;
    mark.coverage.assign(std::size_t{width} * height, 0);
    for (unsigned y = 0; y < height; ++y)
        for (unsigned x = 0; x < width; ++x)
            if (y == 0 || x == 0 || y + 1 == height || x + 1 == width)
                mark.coverage[std::size_t{y} * width + x] = 255;
    return mark;
}

long GlyphIndex(const BitmapFont& font, char32_t code) {
    const auto at = std::lower_bound(font.glyphs.begin(), font.glyphs.end(), code,
                                     [](const BitmapGlyph& g, char32_t c) { return g.code < c; });
    return at != font.glyphs.end() && at->code == code ? at - font.glyphs.begin() : -1;
}

int PairKerning(const BitmapFont& font, long left, long right) {
    // Tested before the casts below, which would turn -1 into a huge place.
    if (left < 0 || right < 0)
        return 0;
    const KerningPair key{static_cast<unsigned>(left), static_cast<unsigned>(right), 0};
    const auto at =
        std::lower_bound(font.kerning.begin(), font.kerning.end(), key,
                         [](const KerningPair& a, const KerningPair& b) {
                             return a.left != b.left ? a.left < b.left : a.right < b.right;
                         });
    return at != font.kerning.end() && at->left == key.left && at->right == key.right ? at->value16
                                                                                      : 0;
}

int FloorShift(long value, unsigned shift) {
    const long unit = 1L << shift;
    // Division truncates towards zero, so a negative value is negated and rounded up first: -5
    // with shift 2 gives -((5 + 3) / 4) = -2.
    return static_cast<int>(value >= 0 ? value / unit : -((-value + unit - 1) / unit));
}
