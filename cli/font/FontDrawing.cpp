/*
 * Turns the chosen characters into glyph bitmaps with metrics, then collects the kerning between
 * them. The first pass draws in the order of chosen and records each glyph's index within its font
 * in glyphIds, parallel to font.glyphs. The second pass uses both lists, and the pairs it stores
 * are positions in font.glyphs, so reordering or removing glyphs afterwards would break them.
 */
#include "font/FontDrawing.h"

#include "font/OneBitCut.h"
#include "messages/Messages.h"
#include "text/PrintableText.h"

#include <algorithm>
#include <cmath>

namespace {

std::uint8_t LevelOf(std::uint8_t coverage, unsigned bpp) {
    const unsigned top = (1u << bpp) - 1;
    // Adding 127 before dividing by 255 rounds to the nearest level: at 4 bits, coverage 128 gives
    // (1920 + 127) / 255 = 8, and full coverage gives 15.
    return static_cast<std::uint8_t>((coverage * top + 127) / 255);
}

double ScaleOf(const FontFace& face, unsigned size) {
    return static_cast<double>(size) / face.UnitsPerEm();
}

int Sixteenths(double pixels) {
    return static_cast<int>(std::lround(pixels * 16));
}

} // namespace

bool DrawFont(const std::vector<LoadedFont>& fonts, const std::vector<ChosenCharacter>& chosen,
              unsigned size, unsigned bpp, BitmapFont& font, std::vector<char32_t>& missing,
              std::string& error) {
    font = BitmapFont();
    font.size = size;
    font.bpp = bpp;
    int ascender = 0, descender = 0, gap = 0;
    // The line's metrics come from the first font, so fonts must not be empty.
    fonts.front().face.VerticalMetrics(ascender, descender, gap);
    const double first = ScaleOf(fonts.front().face, size);
    font.ascender = static_cast<int>(std::ceil(ascender * first));
    font.descender = static_cast<int>(std::floor(descender * first));
    std::vector<unsigned> glyphIds; // each glyph's index in its font
    for (const ChosenCharacter& c : chosen) {
        unsigned which = 0, glyph = 0;
        // Index 0 means that the font lacks the character. The loop steps which once more after a
        // hit: a glyph found in fonts[1] leaves it at 2, hence the decrement below.
        for (; which < fonts.size() && glyph == 0; ++which)
            glyph = fonts[which].face.GlyphOf(c.drawn);
        if (glyph == 0) {
            missing.push_back(c.drawn);
            continue;
        }
        --which;
        const FontFace& face = fonts[which].face;
        const double scale = ScaleOf(face, size);
        GlyphImage image;
        std::string why;
        if (!face.Render(glyph, size, image, why)) {
            error = PlaceMessage(PrintablePath(fonts[which].path),
                                 "glyph " + std::to_string(glyph) + " (" + CharacterName(c.drawn) +
                                     "): " + why);
            return false;
        }
        BitmapGlyph g;
        g.code = c.code;
        g.drawn = c.drawn;
        g.font = which;
        g.width = image.width;
        g.height = image.height;
        g.left = image.left;
        g.top = image.top;
        // The advance is kept in sixteenths of a pixel, so 7.3 pixels become 117; a negative one
        // becomes 0, as the field is unsigned.
        g.advance16 = static_cast<unsigned>(std::max(0, Sixteenths(face.Advance(glyph) * scale)));
        if (bpp == 1) {
            g.levels = OneBitLevels(image.coverage, image.width, image.height);
        } else {
            g.levels.resize(image.coverage.size());
            for (std::size_t i = 0; i < image.coverage.size(); ++i)
                g.levels[i] = LevelOf(image.coverage[i], bpp);
        }
        font.glyphs.push_back(std::move(g));
        glyphIds.push_back(glyph);
    }
    for (std::size_t l = 0; l < font.glyphs.size(); ++l) {
        const FontFace& face = fonts[font.glyphs[l].font].face;
        // Skipping such a left glyph here saves the whole inner loop, which otherwise makes the
        // work grow with the square of the glyph count.
        if (!face.HasKerning() || !face.KernsFrom(glyphIds[l]))
            continue;
        for (std::size_t r = 0; r < font.glyphs.size(); ++r) {
            if (font.glyphs[r].font != font.glyphs[l].font)
                continue;
            const int units = face.Kerning(glyphIds[l], glyphIds[r]);
            // FreeType's unfitted kerning in 26.6, then sixteenths, half up.
            const std::int64_t value64 = MulFix(units, ScaleOf(size, face.UnitsPerEm()));
            // A sixteenth is four 64ths. Halves go towards positive infinity: 6 gives (6 + 2) / 4
            // = 2, while -6 gives -((6 + 1) / 4) = -1.
            const int value16 =
                static_cast<int>(value64 >= 0 ? (value64 + 2) / 4 : -((-value64 + 1) / 4));
            if (value16 != 0)
                font.kerning.push_back(
                    {static_cast<unsigned>(l), static_cast<unsigned>(r), value16});
        }
    }
    return true;
}
