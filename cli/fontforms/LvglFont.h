#pragma once

#include "fontforms/FontForms.h"

// LVGL 9's font in C (lv_font_fmt_txt.h), which LVGL 8 reads as well (its cache of the last
// character, which LVGL 8 needs, where LVGL_VERSION_MAJOR is 8): the glyphs' bitmaps uncompressed,
// a description a glyph (glyph 0 reserved, as LVGL's lookup returns 0 for none), character maps
// (runs of consecutive codes as FORMAT0_TINY, the rest as SPARSE_TINY), kerning as pairs or, as
// parts.kerning says, classes (lv_font_fmt_txt_kern_classes_t, fontforms/LvglKerning.h). Its
// fields' widths (the small format): bitmap_index 20 bits, adv_w 12 bits in sixteenths of a pixel,
// box_w and box_h 8 bits, ofs_x and ofs_y signed 8 bits, ofs_y the box's bottom above the baseline;
// at most 65,535 glyphs and 511 character maps; kerning values signed 8 bits times kern_scale / 16
// sixteenths of a pixel.
std::string CheckLvglFont(const BitmapFont& font);
std::string WriteLvglFont(const BitmapFont& font, const FontTextParts& parts);
// What LVGL 9 draws (lv_font_get_glyph_dsc_fmt_txt, lv_draw_label): each glyph at the pen, the
// pen moved by whole pixels, (adv_w + kerning + 8) >> 4 with the pair's kerning as stored (the
// 8-bit value times kern_scale >> 4) when the next character is in the font; a character the
// font lacks as the placeholder (LV_USE_FONT_PLACEHOLDER, on by default): the outline of a box
// line_height / 2 + 2 wide and the line high, the pen moved by its width.
DisplayLine LvglLine(const BitmapFont& font, std::u32string_view text);
