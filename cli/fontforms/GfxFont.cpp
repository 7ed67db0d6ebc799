/*
 * Checks, writes and previews a font as a GFXfont. CheckGfxFont has to accept a font before
 * WriteGfxFont gets it, as the writer takes the first and last glyph without looking and prints
 * numbers without testing their range. Both walk the glyphs in order and add up the same packed
 * sizes, so the offsets tested are the offsets written.
 */
#include "fontforms/GfxFont.h"

std::string CheckGfxFont(const BitmapFont& font) {
    if (font.glyphs.empty())
        return "no glyphs";
    // Glyphs are in order of code, so testing the last one covers them all.
    if (font.glyphs.back().code > 0xFFFF)
        return CharacterName(font.glyphs.back().code) + ": GFX's codes end at U+FFFF";
    if (font.LineHeight() > 255)
        return "GFX's yAdvance would be " + std::to_string(font.LineHeight()) + ", over its 8 bits";
    std::uint64_t offset = 0;
    for (const BitmapGlyph& g : font.glyphs) {
        // Only a bitmap's start has to fit, so this comes before the glyph's own size is added;
        // the last bitmap may run past 65535.
        if (offset > 0xFFFF)
            return GlyphFieldOver(g, "GFX", "bitmapOffset", static_cast<long>(offset), "16 bits");
        offset += PackGlyph(g, 1).size();
        if (g.width > 255)
            return GlyphFieldOver(g, "GFX", "width", g.width, "8 bits");
        if (g.height > 255)
            return GlyphFieldOver(g, "GFX", "height", g.height, "8 bits");
        if (g.Advance() > 255)
            return GlyphFieldOver(g, "GFX", "xAdvance", g.Advance(), "8 bits");
        if (g.left < -128 || g.left > 127)
            return GlyphFieldOver(g, "GFX", "xOffset", g.left, "signed 8 bits");
        // yOffset counts downwards, hence the sign: a top of 128 gives -128 and fits, 129 does
        // not.
        if (-g.top < -128 || -g.top > 127)
            return GlyphFieldOver(g, "GFX", "yOffset", -g.top, "signed 8 bits");
    }
    return {};
}

std::string WriteGfxFont(const BitmapFont& font, const FontTextParts& parts) {
    const std::string& n = parts.name;
    std::string out = LegendComment(kCLanguage, parts.legend);
    out += "#pragma once\n\n";
    out += "const uint8_t " + n + "Bitmaps[] PROGMEM = {\n";
    std::vector<std::size_t> offsets;
    std::size_t offset = 0;
    for (const BitmapGlyph& g : font.glyphs) {
        const std::vector<std::uint8_t> bytes = PackGlyph(g, 1);
        offsets.push_back(offset);
        offset += bytes.size();
        // A blank glyph, such as a space, adds no bytes and shares its offset with the next glyph.
        if (bytes.empty())
            continue;
        out += "    /* " + CharacterName(g.code) + " */\n";
        AppendHexLines(bytes, out);
    }
    // When every glyph is blank, one byte keeps the array's initialiser from being empty.
    if (offset == 0)
        out += "    0x00,\n";
    out += "};\n\n";
    out += "const GFXglyph " + n + "Glyphs[] PROGMEM = {\n";
    const char32_t first = font.glyphs.front().code, last = font.glyphs.back().code;
    std::size_t next = 0;
    // Steps through every code while next waits at the first glyph not yet written. With glyphs
    // for U+0041 and U+0043, U+0042 gets an empty row and next stays on U+0043. It cannot run past
    // the end, as the last glyph's code ends the loop, but a repeated code would stall it.
    for (char32_t code = first; code <= last; ++code) {
        if (font.glyphs[next].code != code) { // not chosen or in no font: empty, the pen stays
            out += "    {" + std::to_string(offsets[next]) + ", 0, 0, 0, 0, 0}, /* " +
                   CharacterName(code) + ", none */\n";
            continue;
        }
        const BitmapGlyph& g = font.glyphs[next];
        out += "    {" + std::to_string(offsets[next]) + ", " + std::to_string(g.width) + ", " +
               std::to_string(g.height) + ", " + std::to_string(g.Advance()) + ", " +
               std::to_string(g.left) + ", " + std::to_string(-g.top) + "}, /* " +
               CharacterName(code) + " */\n";
        ++next;
    }
    out += "};\n\n";
    out += "const GFXfont " + n + " PROGMEM = {(uint8_t*)" + n + "Bitmaps, (GFXglyph*)" + n +
           "Glyphs, " + std::to_string(first) + ", " + std::to_string(last) + ", " +
           std::to_string(font.LineHeight()) + "};\n";
    return out;
}

DisplayLine GfxLine(const BitmapFont& font, std::u32string_view text) {
    DisplayLine line;
    int pen = 0;
    for (char32_t c : text) {
        const long g = GlyphIndex(font, c);
        // A character without a glyph leaves no mark and does not move the pen, which agrees with
        // the empty rows written for gaps.
        if (g < 0)
            continue;
        const BitmapGlyph& glyph = font.glyphs[static_cast<std::size_t>(g)];
        line.marks.push_back(GlyphMark(glyph, 1, pen));
        // Each advance is rounded before it is added, so three of 100 sixteenths end at 18, not
        // 19.
        pen += static_cast<int>(glyph.Advance());
    }
    line.end = pen;
    return line;
}
