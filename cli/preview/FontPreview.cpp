#include "preview/FontPreview.h"

#include "font/FontCommand.h"
#include "fontfiles/FontLimits.h"
#include "reading/PngFile.h"
#include "support/CommandOutput.h"
#include "support/Messages.h"
#include "support/PrintableText.h"
#include "support/Utf8.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr int kMargin = 2; // white pixels around the text in each half

bool DecodeText(const std::string& text, std::u32string& out) {
    for (std::size_t pos = 0; pos < text.size();) {
        const char32_t c = DecodeUtf8(text, pos);
        if (c == kNotUtf8)
            return false;
        out += c;
    }
    return true;
}

std::int64_t FloorDiv64(std::int64_t value) {
    return value >= 0 ? value / 64 : -((-value + 63) / 64);
}

// The fonts as they are: each character from the first font that has it (else the first
// font's glyph 0, its mark for a missing character), drawn at the pen to a 64th of a pixel,
// advances and kerning (between glyphs of one font) as FreeType scales them, unrounded.
bool FullQuality(const std::vector<LoadedFont>& fonts, unsigned size, std::u32string_view text,
                 DisplayLine& line, std::string& error) {
    std::int64_t pen64 = 0;
    const FontFace* previousFace = nullptr;
    unsigned previous = 0;
    for (char32_t c : text) {
        std::size_t which = 0;
        unsigned glyph = 0;
        for (std::size_t f = 0; f < fonts.size() && glyph == 0; ++f)
            if ((glyph = fonts[f].face.GlyphOf(c)) != 0)
                which = f;
        const FontFace& face = fonts[which].face;
        const std::int64_t scale = ScaleOf(size, face.UnitsPerEm());
        if (&face == previousFace && previous != 0 && glyph != 0 && face.HasKerning())
            pen64 += MulFix(face.Kerning(previous, glyph), scale);
        GlyphImage image;
        std::string why;
        if (!face.Render(glyph, size, image, why,
                         static_cast<int>(pen64 - FloorDiv64(pen64) * 64))) {
            error = PlaceMessage(PrintablePath(fonts[which].path),
                                 "glyph " + std::to_string(glyph) + " (" + CharacterName(c) +
                                     "): " + why);
            return false;
        }
        DisplayMark mark;
        mark.left = static_cast<int>(FloorDiv64(pen64)) + image.left;
        mark.top = image.top;
        mark.width = image.width;
        mark.height = image.height;
        mark.coverage = std::move(image.coverage);
        line.marks.push_back(std::move(mark));
        pen64 += MulFix(face.Advance(glyph), scale);
        previousFace = &face;
        previous = glyph;
    }
    line.end = static_cast<int>(-FloorDiv64(-pen64));
    return true;
}

// Where the two drawings lie, in pixels from the pen's start on the baseline (y up): the
// union of their marks, the pen's way and the font's line.
struct Extent {
    int left = 0, right = 0, top = 0, bottom = 0;
    void Take(const DisplayLine& line) {
        right = std::max(right, line.end);
        for (const DisplayMark& m : line.marks) {
            if (m.width == 0 || m.height == 0)
                continue;
            left = std::min(left, m.left);
            right = std::max(right, m.left + static_cast<int>(m.width));
            top = std::max(top, m.top);
            bottom = std::min(bottom, m.top - static_cast<int>(m.height));
        }
    }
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
                const int column = kMargin - e.left + m.left + static_cast<int>(x);
                const int row = kMargin + e.top - m.top + static_cast<int>(y);
                std::uint8_t& at =
                    ink[static_cast<std::size_t>(row) * width + static_cast<std::size_t>(column)];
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
    sheet.height = (2 * height + 1) * scale;
    sheet.rgba.assign(std::size_t{sheet.width} * sheet.height * 4, 0);
    for (unsigned y = 0; y < sheet.height; ++y) {
        const unsigned row = y / scale;
        if (row == height)
            continue; // the gap
        const std::vector<std::uint8_t>& half = row < height ? full : shown;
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
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
        text += (text.empty() ? "" : ", ") + std::string(code);
    }
    return text;
}

} // namespace

std::string FontPreviewOptionsError(const FontOptions& o) {
    if (o.size == 0)
        return "preview of a font needs --size PX, the pixels an em (1 to " +
               std::to_string(kMaxFontPixels) + ")";
    if (o.text.empty())
        return "preview of a font needs --text TEXT, the text to draw";
    std::u32string text;
    if (!DecodeText(o.text, text))
        return "--text " + Quoted(o.text) + ": not UTF-8 text";
    FontOptions rest = o;
    rest.text.clear();
    return FontOptionsError(rest, "");
}

int RunFontPreview(const std::vector<std::string>& paths, const FontOptions& o, unsigned scale,
                   const OutputOptions& output, std::FILE* err) {
    std::u32string text;
    DecodeText(o.text, text);
    // The characters asked for, or else the text's own; --text is no file here.
    FontOptions asked = o;
    asked.text.clear();
    if (asked.ranges.empty() && asked.symbols.empty())
        asked.symbols.push_back(o.text);
    std::vector<LoadedFont> fonts;
    BitmapFont font;
    if (!MakeFont(paths, asked, fonts, font, err))
        return 1;
    const std::string fontNames = paths.size() == 1 ? PrintablePath(paths[0]) : "the fonts";
    std::vector<char32_t> lacking;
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
    DisplayLine full;
    std::string error;
    if (!FullQuality(fonts, o.size, text, full, error)) {
        Report(err, error);
        return 1;
    }
    const DisplayLine shown = o.form->line(font, text);
    Extent extent;
    extent.top = font.ascender;
    extent.bottom = font.descender;
    extent.Take(full);
    extent.Take(shown);
    if (scale == 0)
        scale = std::max(1u, (kFontPreviewEm + o.size - 1) / o.size);
    const std::uint64_t width = extent.Width() * scale;
    const std::uint64_t height = (2 * extent.Height() + 1) * scale;
    if (width > kMaxPictureSide * 4 || height > kMaxPictureSide * 4 ||
        width * height > kMaxPicturePixels * 4) {
        Report(err,
               PlaceMessage(fontNames, "the text would make the preview " + std::to_string(width) +
                                           " x " + std::to_string(height) +
                                           " pixels, more than it may be (" +
                                           std::to_string(kMaxPicturePixels * 4) + " pixels)"));
        return 1;
    }
    const std::string png = EncodePng(Sheet(Ink(full, extent), Ink(shown, extent), extent, scale));
    return WriteOutput(
        output.Target(false),
        [&](OutputSink& sink) {
            sink.Write(png);
            return true;
        },
        err);
}
