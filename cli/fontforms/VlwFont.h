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
