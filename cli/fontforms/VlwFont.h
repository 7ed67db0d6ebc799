#pragma once

#include "fontforms/FontForms.h"

// TFT_eSPI's smooth font (.vlw, Processing's font file, version 11): six 32-bit big-endian
// numbers (glyph count, version, size, 0, ascender, descender below the baseline), seven a
// glyph (code, height, width, advance, top above the baseline, left, 0), then each glyph's
// pixels as 8-bit coverage row after row, then the family name and the PostScript name (Java's
// UTF: a 16-bit length, then the bytes) and 1 (smoothed). No kerning. TFT_eSPI keeps the
// fields in 8 bits (height, width, advance; top and left signed) and codes in 16.
std::string CheckVlwFont(const BitmapFont& font);
std::string WriteVlwFont(const BitmapFont& font, const FontTextParts& parts);
// What TFT_eSPI's drawGlyph draws: each glyph's coverage at the pen, the pen moved by its
// whole-pixel advance; no kerning; a space moves by its guess at a space, (ascent + descent) x
// 2 / 7, whatever the font's space glyph says; a glyph at the line's start (the pen at 0) moves
// the pen back by its left, so its box starts there; a character the font lacks is the outline
// of a box that guess wide and the ascent high, the pen moved by one more.
DisplayLine VlwLine(const BitmapFont& font, std::u32string_view text);
