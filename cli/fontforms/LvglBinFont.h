#pragma once

#include "fontforms/FontForms.h"

// LVGL's binary font file, which LVGL 9's lv_binfont_create and LVGL 8's lv_font_load read into
// the same lv_font_fmt_txt_dsc_t as the C file (the layout of lv_font_conv's font_spec.md, as
// their loaders read it; both read one file alike). Little-endian tables, each its length (its 8
// bytes of length and tag included) and tag:
// - `head`, 48 bytes: version 1, 3 tables after it (4 with kerning), size, ascent and descent
//   (the line), typo ascent, descent and line gap (the same, gap 0; LVGL reads none of them),
//   the lowest box bottom and highest box top, default advance 0, kern_scale, loca's offsets 16
//   or 32 bits, glyph ids 8 or 16 bits, advances in sixteenths (format 1), bits a pixel, the
//   bit widths of the boxes' x and y (signed), width and height, and the advance, compression 0
//   (uncompressed), no subpixels, underline position and thickness 0;
// - `cmap`: the C file's character maps (FORMAT0_TINY runs, SPARSE_TINY lists of 16-bit code
//   offsets), a 16-byte header each, their data after the headers, each padded to 4 bytes;
// - `loca`: each glyph id's offset in `glyf`, glyph 0 first, padded to 4 bytes;
// - `glyf`: each glyph a run of bits from a byte, the top bit first: advance, x, y, width,
//   height in the header's widths, then its levels as the C file packs them. The widths are the
//   least that hold every glyph (at least 1 bit), the advance's widened so that the fields fill
//   whole bytes: each bitmap starts on a byte, and LVGL's loader reads it as the C file's;
// - `kern` with kerning: format 0, sorted pairs (count, ids, int8 values), or 3, classes (ids'
//   count, left and right class counts, both mappings, the values), as parts.kerning says.
// The fields LVGL loads are the C file's, with its limits (CheckLvglFont); the line's ascent in
// unsigned 16 bits.
std::string CheckLvglBinFont(const BitmapFont& font);
std::string WriteLvglBinFont(const BitmapFont& font, const FontTextParts& parts);
