/*
 * Checks a font against the reader's field sizes, writes it as a string of .vlw bytes and lays out
 * a line as that reader draws it. WriteVlwFont tests nothing itself, so CheckVlwFont has to come
 * back empty first: the file's 32-bit numbers would take values that the reader then cannot hold.
 */
#include "fontforms/VlwFont.h"

namespace {

// Negative values go out as two's complement, high byte first: -2 becomes FF FF FF FE.
void Put32(std::string& out, long value) {
    const auto v = static_cast<std::uint32_t>(value);
    out += static_cast<char>(v >> 24);
    out += static_cast<char>(v >> 16 & 0xFF);
    out += static_cast<char>(v >> 8 & 0xFF);
    out += static_cast<char>(v & 0xFF);
}

void PutUtf(std::string& out, const std::string& text) {
    out += static_cast<char>(text.size() >> 8 & 0xFF);
    out += static_cast<char>(text.size() & 0xFF);
    out += text;
}

} // namespace

std::string CheckVlwFont(const BitmapFont& font) {
    for (const BitmapGlyph& g : font.glyphs) {
        if (g.code > 0xFFFF)
            return CharacterName(g.code) + ": TFT_eSPI's codes end at U+FFFF";
        if (g.width > 255)
            return GlyphFieldOver(g, "TFT_eSPI", "width", g.width, "8 bits");
        if (g.height > 255)
            return GlyphFieldOver(g, "TFT_eSPI", "height", g.height, "8 bits");
        if (g.Advance() > 255)
            return GlyphFieldOver(g, "TFT_eSPI", "xAdvance", g.Advance(), "8 bits");
        if (g.left < -128 || g.left > 127)
            return GlyphFieldOver(g, "TFT_eSPI", "dX", g.left, "signed 8 bits");
        if (g.top < -128 || g.top > 127)
            return GlyphFieldOver(g, "TFT_eSPI", "dY", g.top, "signed 8 bits");
    }
    return {};
}

std::string WriteVlwFont(const BitmapFont& font, const FontTextParts& parts) {
    std::string out;
    Put32(out, static_cast<long>(font.glyphs.size()));
    Put32(out, 11);
    Put32(out, font.size);
    Put32(out, 0);
    Put32(out, font.ascender);
    Put32(out, -font.descender);
    for (const BitmapGlyph& g : font.glyphs) {
        Put32(out, static_cast<long>(g.code));
        Put32(out, g.height);
        Put32(out, g.width);
        Put32(out, g.Advance());
        Put32(out, g.top);
        Put32(out, g.left);
        Put32(out, 0);
    }
    // The file stores no bitmap offsets, so the pixels must follow in the same glyph order as the
    // numbers above.
    for (const BitmapGlyph& g : font.glyphs)
        out.append(g.levels.begin(), g.levels.end());
    PutUtf(out, parts.name);
    PutUtf(out, parts.name);
    out += '\1';
    return out;
}

DisplayLine VlwLine(const BitmapFont& font, std::u32string_view text) {
    DisplayLine line;
    // Multiplied before dividing, so only the last step truncates: 14 and -4 give 36 / 7 = 5.
    const int ascent = font.ascender, space = (font.ascender - font.descender) * 2 / 7;
    int pen = 0;
    for (char32_t c : text) {
        if (c == ' ') {
            pen += space;
            continue;
        }
        const long g = GlyphIndex(font, c);
        if (g < 0) {
            // Both must be above 0, as the casts to unsigned would turn a negative size into a
            // huge one; the pen moves either way.
            if (space > 0 && ascent > 0)
                line.marks.push_back(BoxOutline(pen, ascent, static_cast<unsigned>(space),
                                                static_cast<unsigned>(ascent)));
            pen += space + 1;
            continue;
        }
        const BitmapGlyph& glyph = font.glyphs[static_cast<std::size_t>(g)];
        // The pen is tested, not the place in the text. At the start, a left of 2 and an advance
        // of 9 take it to -2, then 7.
        if (pen == 0)
            pen -= glyph.left;
        line.marks.push_back(GlyphMark(glyph, 8, pen));
        pen += static_cast<int>(glyph.Advance());
    }
    line.end = pen;
    return line;
}
