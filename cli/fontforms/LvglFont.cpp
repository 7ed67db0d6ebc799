/*
 * Writes a bitmap font as C source for LVGL, checks that a font fits the fields of that source,
 * and lays out a line of text the way LVGL would. WriteLvglFont puts out each array before the
 * structure that points to it: bitmaps, glyph descriptions, code lists, character maps, kerning,
 * then the descriptor and the font itself. A glyph's id in the output is its place in font.glyphs
 * plus 1, and the maps and kerning tables rely on that same shift. The writer does no range
 * checks, so a font is to pass CheckLvglFont first.
 */
#include "fontforms/LvglFont.h"

#include "fontforms/LvglCharacterMaps.h"

#include <cstdlib>

namespace {

constexpr std::uint64_t kBitmapLimit = 1u << 20;

// Text that already ends in a newline leaves a blank line after it.
std::string Line(const std::string& text) {
    return text + "\n";
}

// Numbers as "1, 2," twelve to a line, each line indented four spaces.
std::string NumberLines(const std::vector<int>& numbers, std::size_t perLine) {
    std::string text;
    // The newline follows a full line or the last number, so a short last line is ended too.
    // perLine is a divisor and must not be 0.
    for (std::size_t k = 0; k < numbers.size(); ++k)
        text += (k % perLine == 0 ? "    " : " ") + std::to_string(numbers[k]) + "," +
                (k % perLine == perLine - 1 || k + 1 == numbers.size() ? "\n" : "");
    return text;
}

std::string KernPairsText(const BitmapFont& font, const std::string& n) {
    // Ids and values go into two arrays in step: pair k has its ids at 2k and 2k + 1 and its value
    // at k. The pairs keep the order of font.kerning, which must already be sorted because LVGL
    // finds a pair by binary search.
    const unsigned scale = LvglKernScale(font);
    const bool wideIds = LvglWideGlyphIds(font);
    std::string out = Line("static const " + std::string(wideIds ? "uint16_t " : "uint8_t ") + n +
                           "_kern_pair_ids[] = {");
    std::string ids;
    for (std::size_t k = 0; k < font.kerning.size(); ++k)
        ids += (k % 6 == 0 ? "    " : " ") + std::to_string(font.kerning[k].left + 1) + ", " +
               std::to_string(font.kerning[k].right + 1) + "," +
               (k % 6 == 5 || k + 1 == font.kerning.size() ? "\n" : "");
    out += ids + Line("};\n");
    out += Line("static const int8_t " + n + "_kern_pair_values[] = {");
    std::vector<int> values;
    for (const KerningPair& p : font.kerning)
        values.push_back(LvglKernValue(p.value16, scale));
    out += NumberLines(values, 12) + Line("};\n");
    out += Line("static const lv_font_fmt_txt_kern_pair_t " + n + "_kern_pairs = {");
    out += Line("    .glyph_ids = " + n + "_kern_pair_ids,");
    out += Line("    .values = " + n + "_kern_pair_values,");
    out += Line("    .pair_cnt = " + std::to_string(font.kerning.size()) + ",");
    // 0 means one-byte ids and 1 two-byte ids, so this has to agree with the type chosen for the
    // id array above.
    out += Line("    .glyph_ids_size = " + std::string(wideIds ? "1" : "0") + ",");
    out += Line("};\n");
    return out;
}

std::string KernClassesText(const BitmapFont& font, const std::string& n) {
    const LvglKernClasses c = LvglKernClassesOf(font);
    const auto mapping = [](const std::vector<unsigned>& classes) {
        return NumberLines(std::vector<int>(classes.begin(), classes.end()), 16);
    };
    std::string out = Line("/* each glyph id's left class, glyph 0 first; 0: no kerning */");
    out += Line("static const uint8_t " + n + "_kern_left_classes[] = {");
    out += mapping(c.left) + Line("};\n");
    out += Line("/* each glyph id's right class */");
    out += Line("static const uint8_t " + n + "_kern_right_classes[] = {");
    out += mapping(c.right) + Line("};\n");
    out += Line("/* a row a left class, a column a right class, from class 1 */");
    out += Line("static const int8_t " + n + "_kern_class_values[] = {");
    // With no values c.rightCount is 0, which NumberLines cannot divide by, so a single 0 is
    // written instead. Otherwise each line of text is one left class.
    out += (c.values.empty() ? Line("    0,") : NumberLines(c.values, c.rightCount)) + Line("};\n");
    out += Line("static const lv_font_fmt_txt_kern_classes_t " + n + "_kern_classes = {");
    out += Line("    .class_pair_values = " + n + "_kern_class_values,");
    out += Line("    .left_class_mapping = " + n + "_kern_left_classes,");
    out += Line("    .right_class_mapping = " + n + "_kern_right_classes,");
    out += Line("    .left_class_cnt = " + std::to_string(c.leftCount) + ",");
    out += Line("    .right_class_cnt = " + std::to_string(c.rightCount) + ",");
    out += Line("};\n");
    return out;
}

} // namespace

std::string CheckLvglFont(const BitmapFont& font) {
    // With the reserved glyph 0, 65,534 glyphs make 65,535 ids.
    if (font.glyphs.size() > 65534)
        return std::to_string(font.glyphs.size()) + " glyphs, over LVGL's 65,534";
    std::uint64_t bitmap = 0;
    for (const BitmapGlyph& g : font.glyphs) {
        // Tested before this glyph's bytes are added, because the field holds where a bitmap
        // starts, not where it ends. The last bitmap may run past 1 MiB, but a glyph starting at
        // 1,048,576 is refused, even one with no pixels.
        if (bitmap >= kBitmapLimit)
            return GlyphFieldOver(g, "LVGL", "bitmap_index", static_cast<long>(bitmap),
                                  "20 bits (1 MiB of bitmaps)");
        bitmap += PackGlyph(g, font.bpp).size();
        if (g.advance16 > 4095)
            return GlyphFieldOver(g, "LVGL", "adv_w", g.advance16, "12 bits (255 15/16 pixels)");
        if (g.width > 255)
            return GlyphFieldOver(g, "LVGL", "box_w", g.width, "8 bits");
        if (g.height > 255)
            return GlyphFieldOver(g, "LVGL", "box_h", g.height, "8 bits");
        // ofs_y is the box's bottom, not its top: top 7 and height 9 give -2.
        const int bottom = g.top - static_cast<int>(g.height);
        if (g.left < -128 || g.left > 127)
            return GlyphFieldOver(g, "LVGL", "ofs_x", g.left, "signed 8 bits");
        if (bottom < -128 || bottom > 127)
            return GlyphFieldOver(g, "LVGL", "ofs_y", bottom, "signed 8 bits");
    }
    if (LvglCmapsOf(font).size() > kLvglMaxCmaps)
        return "the characters need " + std::to_string(LvglCmapsOf(font).size()) +
               " character maps, over LVGL's 511";
    if (LvglKernScale(font) > 0xFFFF)
        return "a kerning value over what LVGL's kern_scale reaches";
    if (font.LineHeight() > 0x7FFF)
        return "a line height over LVGL's";
    return {};
}

std::string WriteLvglFont(const BitmapFont& font, const FontTextParts& parts) {
    const std::string& n = parts.name;
    std::string out = LegendComment(kCLanguage, parts.legend);
    out += "#ifdef LV_LVGL_H_INCLUDE_SIMPLE\n#include \"lvgl.h\"\n#else\n#include "
           "\"lvgl/lvgl.h\"\n#endif\n\n";

    out += Line("static LV_ATTRIBUTE_LARGE_CONST const uint8_t " + n + "_bitmaps[] = {");
    std::vector<std::size_t> offsets;
    std::size_t offset = 0;
    for (const BitmapGlyph& g : font.glyphs) {
        const std::vector<std::uint8_t> bytes = PackGlyph(g, font.bpp);
        // Pushed for empty glyphs too, so that offsets[i] belongs to glyphs[i] below. Bitmaps of
        // 5, 0 and 8 bytes give the offsets 0, 5 and 5.
        offsets.push_back(offset);
        offset += bytes.size();
        if (bytes.empty())
            continue;
        out += Line("    /* " + CharacterName(g.code) + " */");
        AppendHexLines(bytes, out);
    }
    // C before C23 allows no empty initializer, so a font without any bitmap bytes gets one filler
    // byte.
    if (offset == 0)
        out += Line("    0x00,");
    out += Line("};\n");

    out += Line("/* bitmap_index, adv_w (sixteenths), box_w, box_h, ofs_x, ofs_y */");
    out += Line("static const lv_font_fmt_txt_glyph_dsc_t " + n + "_glyphs[] = {");
    out += Line("    {0, 0, 0, 0, 0, 0}, /* glyph 0: none */");
    for (std::size_t i = 0; i < font.glyphs.size(); ++i) {
        const BitmapGlyph& g = font.glyphs[i];
        out += Line("    {" + std::to_string(offsets[i]) + ", " + std::to_string(g.advance16) +
                    ", " + std::to_string(g.width) + ", " + std::to_string(g.height) + ", " +
                    std::to_string(g.left) + ", " +
                    std::to_string(g.top - static_cast<int>(g.height)) + "}, /* " +
                    CharacterName(g.code) + " */");
    }
    out += Line("};\n");

    const std::vector<LvglCmap> maps = LvglCmapsOf(font);
    for (std::size_t m = 0; m < maps.size(); ++m) {
        // A run needs no list, since code minus range_start is already the place in it. List names
        // carry the map's index m, so their numbers can skip, and the maps array below must build
        // the same names.
        if (!maps[m].sparse)
            continue;
        const char32_t start = font.glyphs[maps[m].first].code;
        out += Line("static const uint16_t " + n + "_unicode_list_" + std::to_string(m) + "[] = {");
        std::string items;
        // Codes are stored less the map's first: 32, 160 and 176 give 0, 128 and 144, with a
        // range_length of 176 - 32 + 1 = 145.
        for (std::size_t k = 0; k < maps[m].count; ++k)
            items += (k % 12 == 0 ? "    " : " ") +
                     std::to_string(font.glyphs[maps[m].first + k].code - start) + "," +
                     (k % 12 == 11 || k + 1 == maps[m].count ? "\n" : "");
        out += items + Line("};\n");
    }
    out += Line("/* range_start, range_length, glyph_id_start, unicode_list, glyph_id_ofs_list, "
                "list_length, type */");
    out += Line("static const lv_font_fmt_txt_cmap_t " + n + "_cmaps[] = {");
    for (std::size_t m = 0; m < maps.size(); ++m) {
        const char32_t start = font.glyphs[maps[m].first].code;
        const char32_t last = font.glyphs[maps[m].first + maps[m].count - 1].code;
        const std::string list = maps[m].sparse ? n + "_unicode_list_" + std::to_string(m) : "NULL";
        out += Line("    {" + std::to_string(start) + ", " + std::to_string(last - start + 1) +
                    ", " + std::to_string(maps[m].first + 1) + ", " + list + ", NULL, " +
                    std::to_string(maps[m].sparse ? maps[m].count : 0) + ", " +
                    (maps[m].sparse ? "LV_FONT_FMT_TXT_CMAP_SPARSE_TINY"
                                    : "LV_FONT_FMT_TXT_CMAP_FORMAT0_TINY") +
                    "},");
    }
    out += Line("};\n");

    const unsigned scale = LvglKernScale(font);
    // Without kerning the layout asked for does not matter: no table is written and kern_dsc is
    // NULL.
    const bool classes = parts.kerning == KerningLayout::Classes && !font.kerning.empty();
    if (classes)
        out += KernClassesText(font, n);
    else if (!font.kerning.empty())
        out += KernPairsText(font, n);

    // LVGL 8 reads through a cache of the last character without asking whether there is one.
    out += Line("#if LVGL_VERSION_MAJOR == 8");
    // Not const, because LVGL 8 writes its last lookup there.
    out += Line("static lv_font_fmt_txt_glyph_cache_t " + n + "_cache;");
    out += Line("#endif\n");
    out += Line("static const lv_font_fmt_txt_dsc_t " + n + "_dsc = {");
    out += Line("    .glyph_bitmap = " + n + "_bitmaps,");
    out += Line("    .glyph_dsc = " + n + "_glyphs,");
    out += Line("    .cmaps = " + n + "_cmaps,");
    out += Line("    .kern_dsc = " +
                (font.kerning.empty() ? std::string("NULL")
                                      : "&" + n + (classes ? "_kern_classes" : "_kern_pairs")) +
                ",");
    out += Line("    .kern_scale = " + std::to_string(font.kerning.empty() ? 0 : scale) + ",");
    out += Line("    .cmap_num = " + std::to_string(maps.size()) + ",");
    out += Line("    .bpp = " + std::to_string(font.bpp) + ",");
    out += Line("    .kern_classes = " + std::string(classes ? "1" : "0") + ",");
    out += Line("    .bitmap_format = 0,");
    out += Line("#if LVGL_VERSION_MAJOR == 8");
    out += Line("    .cache = &" + n + "_cache,");
    out += Line("#endif");
    out += Line("};\n");

    out += Line("const lv_font_t " + n + " = {");
    out += Line("    .get_glyph_dsc = lv_font_get_glyph_dsc_fmt_txt,");
    out += Line("    .get_glyph_bitmap = lv_font_get_bitmap_fmt_txt,");
    out += Line("    .line_height = " + std::to_string(font.LineHeight()) + ",");
    // LVGL counts base_line up from the line's bottom, so a descender of -4 becomes 4.
    out += Line("    .base_line = " + std::to_string(-font.descender) + ",");
    out += Line("    .subpx = LV_FONT_SUBPX_NONE,");
    out += Line("    .underline_position = 0,");
    out += Line("    .underline_thickness = 0,");
    out += Line("    .dsc = &" + n + "_dsc,");
    out += Line("    .fallback = NULL,");
    out += Line("    .user_data = NULL,");
    out += Line("};");
    return out;
}

DisplayLine LvglLine(const BitmapFont& font, std::u32string_view text) {
    DisplayLine line;
    const unsigned scale = LvglKernScale(font);
    const int lineHeight = static_cast<int>(font.LineHeight());
    int pen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const long g = GlyphIndex(font, text[i]);
        if (g < 0) {
            const int box = lineHeight / 2;
            if (box > 0)
                line.marks.push_back(BoxOutline(pen, font.ascender, static_cast<unsigned>(box + 2),
                                                static_cast<unsigned>(lineHeight)));
            pen += box + 2;
            continue;
        }
        const BitmapGlyph& glyph = font.glyphs[static_cast<std::size_t>(g)];
        const long next = i + 1 < text.size() ? GlyphIndex(font, text[i + 1]) : -1;
        // Uses the stored value, not the exact kerning, so the loss from rounding shows: 200 at
        // scale 26 is stored as 123, which gives back 3198 >> 4 = 199.
        const int stored = LvglKernValue(PairKerning(font, g, next), scale);
        const long advance16 = static_cast<long>(glyph.advance16) +
                               FloorShift(long{stored} * static_cast<long>(scale), 4);
        line.marks.push_back(GlyphMark(glyph, font.bpp, pen));
        // Adding 8, half a pixel in sixteenths, rounds to the nearest pixel: 165 with kerning -20
        // is 145, plus 8 is 153, and the pen moves 9. The fraction is dropped at each glyph, not
        // carried to the next.
        pen += FloorShift(advance16 + 8, 4);
    }
    line.end = pen;
    return line;
}
