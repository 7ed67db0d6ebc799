#pragma once

#include "fontforms/FontForms.h"

// u8g2's font format, as its decoder (u8g2_font.c) reads a u8g2_font_* array: a header of 23
// bytes (glyph count, box mode 0, the bits of a run of zeros and of ones, the bits of a glyph's
// width, height, x, y and advance, the font's box, the ascent of 'A', the descent of 'g', the
// ascent and descent of '(', and big-endian offsets from byte 23 to 'A', to 'a' and to the codes
// above U+00FF); each glyph its code (one byte, or two high first above U+00FF), a byte that jumps
// to the next glyph, then bits from each byte's lowest up: width, height (unsigned), x, y (the
// box's bottom above the baseline) and advance (signed: the value plus half the field's range),
// its pixels from the top row as runs of zeros then ones, each pair followed by a bit that repeats
// it; the codes to U+00FF end with two zero bytes; then a table of (jump, last code) entries, one
// every 100 glyphs above U+00FF (the last's code 0xFFFF), those glyphs and two zero bytes. 1 bit
// a pixel, no kerning. Limits: a glyph of at most 255 bytes (its jump), fields of at most 8 bits
// (width 255; height 127, as the decoder holds it in a signed byte; x, y and advance signed),
// codes to U+FFFF.
std::string CheckU8g2Font(const BitmapFont& font);
std::string WriteU8g2Font(const BitmapFont& font, const FontTextParts& parts);
// What u8g2's DrawUTF8 draws: each glyph's set pixels at the pen, the pen moved by the glyph's
// advance; no kerning; a code the font lacks draws nothing and leaves the pen where it is.
DisplayLine U8g2Line(const BitmapFont& font, std::u32string_view text);
