// The BDF reader on any text: no crash, no leak, no read outside the input, whatever the
// numbers and lines say; a font it reads is within the limits, each glyph has the bits its box
// says and is found by its code, and FontFace opens the same bytes as that font and draws each
// glyph at its size, fully covered or not at all, and at no other size.
#include "FuzzCheck.h"
#include "fontfiles/BdfFont.h"
#include "fontfiles/FontFace.h"
#include "fontfiles/FontLimits.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    BdfFont font;
    std::string error;
    const bool read = ReadBdf(text, font, error);
    if (!read && error.empty())
        FuzzFail("a refusal without a reason");
    FontFace face;
    std::string faceError;
    const bool opened = face.Open(text, 0, faceError);
    if (LooksLikeBdf(text) && opened != read)
        FuzzFail("FontFace and the reader disagree");
    if (!read)
        return 0;
    if (font.pixelSize < 1 || font.pixelSize > kMaxFontPixels || font.glyphs.size() > kMaxBdfGlyphs)
        FuzzFail("a font outside the limits");
    for (std::size_t i = 0; i < font.glyphs.size(); ++i) {
        const BdfGlyph& g = font.glyphs[i];
        if (g.width > kMaxGlyphSide || g.height > kMaxGlyphSide || g.code > 0x10FFFF ||
            g.bits.size() != std::size_t{g.RowBytes()} * g.height)
            FuzzFail("a glyph outside the limits, or of other bits than its box says");
        const unsigned found = font.GlyphOf(g.code);
        if (found == 0 || found > i + 1 || font.glyphs[found - 1].code != g.code)
            FuzzFail("a glyph not found by its code, or not the first of its code");
    }
    if (!opened)
        return 0;
    for (unsigned number = 1; number <= font.glyphs.size(); ++number) {
        const BdfGlyph& g = font.glyphs[number - 1];
        if (face.GlyphOf(g.code) != font.GlyphOf(g.code))
            FuzzFail("FontFace finds another glyph than the reader");
        GlyphImage image;
        if (!face.Render(number, font.pixelSize, image, error))
            FuzzFail("a glyph not drawn at its font's size");
        if (image.width != g.width || image.height != g.height || image.left != g.left ||
            image.top != g.bottom + static_cast<int>(g.height) ||
            image.coverage.size() != std::size_t{g.width} * g.height)
            FuzzFail("a glyph drawn of another box than its own");
        for (std::size_t p = 0; p < image.coverage.size(); ++p)
            if (image.coverage[p] != (g.Pixel(p % g.width, p / g.width) ? 255 : 0))
                FuzzFail("a pixel drawn other than its bit");
        if (face.Render(number, font.pixelSize + 1, image, error) || error.empty())
            FuzzFail("a glyph drawn at another size");
    }
    return 0;
}
