// The font reader on any bytes: no crash, no leak, no read outside the input, whatever the
// tables say; a font it opens gives glyphs within the limits. The first byte picks the face,
// the size and the characters drawn; the rest is the font.
#include "FuzzCheck.h"
#include "fontfiles/FontFace.h"
#include "fontfiles/FontLimits.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const unsigned flags = data[0];
    FontFace face;
    std::string error;
    if (!face.Open(std::string(reinterpret_cast<const char*>(data) + 1, size - 1), flags & 1,
                   error)) {
        if (error.empty())
            FuzzFail("a refusal without a reason");
        return 0;
    }
    int ascender = 0, descender = 0, gap = 0;
    face.VerticalMetrics(ascender, descender, gap);
    const unsigned pixels = 1 + (flags >> 1) % 64;
    const char32_t firsts[] = {0x20, 0xA0, 0x400, 0x3040, 0x4E00, 0xF000, 0x1F600, 0x10FFF0};
    const char32_t first = firsts[(flags >> 5) % 8];
    unsigned previous = 0;
    for (char32_t c = first; c < first + 16; ++c) {
        const unsigned glyph = face.GlyphOf(c);
        face.Advance(glyph);
        face.Kerning(previous, glyph);
        previous = glyph;
        GlyphImage image;
        // The pen between pixels, as the preview of a font draws: each glyph shifted anew.
        if (!face.Render(glyph, pixels, image, error, static_cast<int>(c % 64))) {
            if (error.empty())
                FuzzFail("a glyph refused without a reason");
            continue;
        }
        if (image.width > kMaxGlyphSide || image.height > kMaxGlyphSide ||
            image.coverage.size() != std::size_t{image.width} * image.height)
            FuzzFail("a glyph outside the limits, or of another size than it says");
    }
    return 0;
}
