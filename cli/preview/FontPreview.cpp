/*
 * Draws a text twice into one PNG, the fonts' outlines at full coverage above and the made bitmap
 * font in its chosen form below. Both drawings become lists of marks placed from the same pen
 * start, and one Extent covers the two, so the halves match in size and baseline. Ink flattens
 * each list and Sheet stacks the results. The options check belongs before the run, which decodes
 * the text again without looking at the result. Sizes are tested before the pixel buffers are
 * made.
 */
#include "preview/FontPreview.h"

#include "files/CommandOutput.h"
#include "font/FontCommand.h"
#include "fontfiles/FontKinds.h"
#include "fontfiles/FontLimits.h"
#include "messages/Messages.h"
#include "reading/PngFile.h"
#include "text/PrintableText.h"
#include "text/Utf8.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kMargin = 2; // white pixels around the text in each half

bool DecodeText(const std::string& text, std::u32string& out) {
    // The loop has no step of its own: DecodeUtf8 moves pos past what it read. On failure, out
    // keeps the characters decoded so far.
    for (std::size_t pos = 0; pos < text.size();) {
        const char32_t c = DecodeUtf8(text, pos);
        if (c == kNotUtf8)
            return false;
        out += c;
    }
    return true;
}

std::int64_t FloorDiv64(std::int64_t value) {
    // Plain division rounds towards zero and would put a pen at -1 into pixel 0. Here -1 gives
    // -(64 / 64) = -1, -64 gives -(127 / 64) = -1, and 65 gives 1.
    return value >= 0 ? value / 64 : -((-value + 63) / 64);
}

// A character of the text where the fonts draw it: from the first font that has it (else the
// first font's glyph 0, its mark for a missing character), the pen in 64ths of a pixel moved by
// advances and kerning (between glyphs of one font) as FreeType scales them, unrounded.
struct FullGlyph {
    std::size_t font = 0;
    unsigned glyph = 0;
    char32_t character = 0;
    // Where this glyph starts, kerning with the one before it included.
    std::int64_t pen64 = 0;
};

std::vector<FullGlyph> FullQualityPens(const std::vector<LoadedFont>& fonts, unsigned size,
                                       std::u32string_view text, std::int64_t& end64) {
    std::vector<FullGlyph> glyphs;
    std::int64_t pen64 = 0;
    for (char32_t c : text) {
        FullGlyph g;
        g.character = c;
        // Stops at the first font with a glyph for c. font is set only on a hit, so a character
        // that no font has keeps font 0 and glyph 0.
        for (std::size_t f = 0; f < fonts.size() && g.glyph == 0; ++f)
            if ((g.glyph = fonts[f].face.GlyphOf(c)) != 0)
                g.font = f;
        const FontFace& face = fonts[g.font].face;
        // Worked out for each glyph, since fonts in the list may differ in units per em.
        const std::int64_t scale = ScaleOf(size, face.UnitsPerEm());
        // Glyph numbers mean something only within their own font, so a pair from two fonts is not
        // kerned, nor is a pair with a missing character.
        if (!glyphs.empty() && glyphs.back().font == g.font && glyphs.back().glyph != 0 &&
            g.glyph != 0 && face.HasKerning())
            pen64 += MulFix(face.Kerning(glyphs.back().glyph, g.glyph), scale);
        g.pen64 = pen64;
        // Added after pen64 is stored: the advance moves the next glyph, not this one.
        pen64 += MulFix(face.Advance(g.glyph), scale);
        glyphs.push_back(g);
    }
    end64 = pen64;
    return glyphs;
}

// The fonts as they are: each glyph drawn with its outline moved by the pen's fraction of a
// pixel, its 8-bit coverage kept.
bool FullQuality(const std::vector<LoadedFont>& fonts, unsigned size,
                 const std::vector<FullGlyph>& glyphs, std::int64_t end64, DisplayLine& line,
                 std::string& error) {
    for (const FullGlyph& g : glyphs) {
        // Splits the pen into whole pixels, which place the mark, and a rest from 0 to 63, which
        // shifts the outline. 100 gives 1 and 36; -10 gives -1 and 54.
        const std::int64_t whole = FloorDiv64(g.pen64);
        GlyphImage image;
        std::string why;
        if (!fonts[g.font].face.Render(g.glyph, size, image, why,
                                       static_cast<int>(g.pen64 - whole * 64))) {
            error = PlaceMessage(PrintablePath(fonts[g.font].path),
                                 "glyph " + std::to_string(g.glyph) + " (" +
                                     CharacterName(g.character) + "): " + why);
            return false;
        }
        DisplayMark mark;
        mark.left = static_cast<int>(whole) + image.left;
        mark.top = image.top;
        mark.width = image.width;
        mark.height = image.height;
        mark.coverage = std::move(image.coverage);
        line.marks.push_back(std::move(mark));
    }
    // Negating twice around the floor rounds up, so a pixel the pen has only partly crossed still
    // counts: 100 gives 2.
    line.end = static_cast<int>(-FloorDiv64(-end64));
    return true;
}

// Where the two drawings lie, in pixels from the pen's start on the baseline (y up): the
// union of their marks, the pen's way and the font's line.
struct Extent {
    int left = 0, right = 0, top = 0, bottom = 0;
    void Take(const DisplayLine& line) {
        right = std::max(right, line.end);
        for (const DisplayMark& m : line.marks) {
            // A mark without pixels has nothing to show, so its position must not widen the
            // picture.
            if (m.width == 0 || m.height == 0)
                continue;
            left = std::min(left, m.left);
            right = std::max(right, m.left + static_cast<int>(m.width));
            top = std::max(top, m.top);
            bottom = std::min(bottom, m.top - static_cast<int>(m.height));
        }
    }
    // left starts at 0 and only falls, right starts at 0 and only grows, so the difference is not
    // negative when it is cast.
    std::uint64_t Width() const { return static_cast<std::uint64_t>(right - left + 2 * kMargin); }
    std::uint64_t Height() const { return static_cast<std::uint64_t>(top - bottom + 2 * kMargin); }
};

// A half of the sheet: the ink of the marks, each laid over what is there ("over": ink +
// coverage x (255 - ink) / 255, rounded), then black on white.
std::vector<std::uint8_t> Ink(const DisplayLine& line, const Extent& e) {
    const unsigned width = static_cast<unsigned>(e.Width()),
                   height = static_cast<unsigned>(e.Height());
    std::vector<std::uint8_t> ink(std::size_t{width} * height, 0);
    for (const DisplayMark& m : line.marks)
        for (unsigned y = 0; y < m.height; ++y)
            for (unsigned x = 0; x < m.width; ++x) {
                const unsigned a = m.coverage[std::size_t{y} * m.width + x];
                // A mark at the extent's left edge lands in column 2, just inside the margin. Rows
                // run down while top runs up, hence the opposite signs in the next line. The
                // extent must have taken this line before, or the index could leave the buffer.
                const int column = kMargin - e.left + m.left + static_cast<int>(x);
                const int row = kMargin + e.top - m.top + static_cast<int>(y);
                std::uint8_t& at =
                    ink[static_cast<std::size_t>(row) * width + static_cast<std::size_t>(column)];
                // Adding 127 before the division rounds to nearest. Two marks of 128 give 128 +
                // 16383 / 255 = 192, and the sum cannot pass 255, so overlapping glyphs do not
                // wrap round.
                at = static_cast<std::uint8_t>(at + (a * (255u - at) + 127) / 255);
            }
    return ink;
}

Picture Sheet(const std::vector<std::uint8_t>& full, const std::vector<std::uint8_t>& shown,
              const Extent& e, unsigned scale) {
    const unsigned width = static_cast<unsigned>(e.Width()),
                   height = static_cast<unsigned>(e.Height());
    Picture sheet;
    sheet.width = width * scale;
    // The extra row is the gap between the halves. With a height of 10 and a scale of 3 the sheet
    // has 21 * 3 = 63 rows.
    sheet.height = (2 * height + 1) * scale;
    // Zero alpha everywhere first: the gap row is skipped below and so stays transparent.
    sheet.rgba.assign(std::size_t{sheet.width} * sheet.height * 4, 0);
    for (unsigned y = 0; y < sheet.height; ++y) {
        const unsigned row = y / scale;
        if (row == height)
            continue; // the gap
        const std::vector<std::uint8_t>& half = row < height ? full : shown;
        // With a height of 10, rows 0 to 9 come from full, 10 is the gap, and row 11 is row 0 of
        // shown. Dividing by scale repeats each source pixel in both directions.
        const unsigned from = row < height ? row : row - height - 1;
        std::uint8_t* out = sheet.rgba.data() + std::size_t{y} * sheet.width * 4;
        for (unsigned x = 0; x < sheet.width; ++x) {
            const std::uint8_t grey =
                static_cast<std::uint8_t>(255 - half[std::size_t{from} * width + x / scale]);
            out[x * 4] = out[x * 4 + 1] = out[x * 4 + 2] = grey;
            out[x * 4 + 3] = 255;
        }
    }
    return sheet;
}

// "U+00FC, U+00DF": each code once, in the text's order.
std::string CodeList(const std::vector<char32_t>& codes) {
    std::string text;
    for (char32_t c : codes) {
        char code[16];
        // At least four digits, more when the code needs them, as in U+1F600. Duplicates are left
        // out by the caller, not here.
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
        text += (text.empty() ? "" : ", ") + std::string(code);
    }
    return text;
}

} // namespace

std::string FontPreviewOptionsError(const std::vector<std::string>& fonts, const FontOptions& o) {
    // One BDF font among the paths is enough to do without --size.
    if (o.size == 0 && std::none_of(fonts.begin(), fonts.end(), IsBdfFile))
        return "preview of a font needs --size PX, the pixels an em (1 to " +
               std::to_string(kMaxFontPixels) + ")";
    if (o.text.empty())
        return "preview of a font needs --text TEXT, the text to draw";
    std::u32string text;
    if (!DecodeText(o.text, text))
        return "--text " + Quoted(o.text) + ": not UTF-8 text";
    // The text has been judged above by the preview's own rules, so it is taken out before the
    // general check of the font options.
    FontOptions rest = o;
    rest.text.clear();
    return FontOptionsError(fonts, rest, "");
}

int RunFontPreview(const std::vector<std::string>& paths, const FontOptions& o, unsigned scale,
                   const OutputOptions& output, std::FILE* err) {
    std::u32string text;
    DecodeText(o.text, text);
    // The characters asked for, or else the text's own; --text is no file here.
    FontOptions asked = o;
    asked.text.clear();
    // Once ranges or symbols are given, the text adds nothing to the font, so its characters
    // outside them end up in the warning below.
    if (asked.ranges.empty() && asked.symbols.empty())
        asked.symbols.push_back(o.text);
    std::vector<LoadedFont> fonts;
    BitmapFont font;
    if (!MakeFont(paths, asked, fonts, font, err))
        return 1;
    const std::string fontNames = paths.size() == 1 ? PrintablePath(paths[0]) : "the fonts";
    std::vector<char32_t> lacking;
    // Asks the made bitmap font, not the outline fonts: a character can be drawn in the upper half
    // and still be listed here. The search through lacking keeps each one once, in text order.
    for (char32_t c : text)
        if (GlyphIndex(font, c) < 0 &&
            std::find(lacking.begin(), lacking.end(), c) == lacking.end())
            lacking.push_back(c);
    if (!lacking.empty())
        Report(err, WarningMessage(fontNames, std::to_string(lacking.size()) +
                                                  " of the text's characters not in the font, "
                                                  "drawn as --as " +
                                                  std::string(o.form->word) +
                                                  " draws a missing one: " + CodeList(lacking)));
    // 0 asks for an automatic scale: the division rounds up, and a font of kFontPreviewEm pixels
    // or more gets 1. It uses font.size, as o.size may be 0 with a BDF font.
    if (scale == 0)
        scale = std::max(1u, (kFontPreviewEm + font.size - 1) / font.size);
    const auto tooLarge = [&](std::uint64_t width, std::uint64_t height) {
        Report(err,
               PlaceMessage(fontNames, "the text would make the preview " + std::to_string(width) +
                                           " x " + std::to_string(height) +
                                           " pixels, more than it may be (" +
                                           std::to_string(kMaxPictureSide * 4) + " a side, " +
                                           std::to_string(kMaxPicturePixels * 4) + " in all)"));
        // Hands back the exit status, so a caller can report and return in one statement.
        return 1;
    };
    const DisplayLine shown = o.form->line(font, text);
    Extent extent;
    // Starting from the font's own line keeps the height from shrinking to the ink of a text with
    // only low letters.
    extent.top = font.ascender;
    extent.bottom = font.descender;
    extent.Take(shown);
    std::int64_t end64 = 0;
    const std::vector<FullGlyph> pens = FullQualityPens(fonts, font.size, text, end64);
    // The pen's way alone may be too long: said before a glyph is drawn at full quality.
    const std::uint64_t way =
        std::max<std::uint64_t>(extent.Width(), static_cast<std::uint64_t>(end64 / 64 + 1));
    // The height in this message comes from the shown drawing and the font's line, because the
    // full-quality marks do not exist yet.
    if (way * scale > kMaxPictureSide * 4)
        return tooLarge(way * scale, (2 * extent.Height() + 1) * scale);
    DisplayLine full;
    std::string error;
    if (!FullQuality(fonts, font.size, pens, end64, full, error)) {
        Report(err, error);
        return 1;
    }
    // Full-quality marks may reach beyond the bitmap ones, so the extent grows here and the size
    // is tested again. Both Ink calls need this final extent.
    extent.Take(full);
    const std::uint64_t width = extent.Width() * scale;
    const std::uint64_t height = (2 * extent.Height() + 1) * scale;
    // The sides are tested first, so the product is formed only from two values already within the
    // limit.
    if (width > kMaxPictureSide * 4 || height > kMaxPictureSide * 4 ||
        width * height > kMaxPicturePixels * 4)
        return tooLarge(width, height);
    const std::string png = EncodePng(Sheet(Ink(full, extent), Ink(shown, extent), extent, scale));
    return WriteOutputText(output.Target(false), png, err);
}
