#pragma once

#include "fontforms/FontForms.h"

// A font as plain arrays for a renderer of one's own, in C, C++ or Rust: the glyphs' bitmaps
// (packed as LVGL's: bpp bits a pixel, row after row, the leftmost in the top bits, each glyph
// from a byte), a row of seven 32-bit signed numbers a glyph (code, bitmap offset, width,
// height, left, top above the baseline, advance in sixteenths of a pixel), a row of three a
// kerning pair (left and right glyph by place, sixteenths), and the size, depth and line as
// constants. 32 bits hold any glyph within the limits: nothing to check. With --progmem (C and
// C++) every array in flash on AVR, read there through pgm_read_byte and pgm_read_dword.
std::string CheckPlainFont(const BitmapFont& font);
std::string WriteCFont(const BitmapFont& font, const FontTextParts& parts);
std::string WriteCppFont(const BitmapFont& font, const FontTextParts& parts);
std::string WriteRustFont(const BitmapFont& font, const FontTextParts& parts);
// What a renderer of the arrays draws: the pen kept in sixteenths of a pixel, each glyph at the
// pen rounded to a whole pixel, the pen moved by its advance and the kerning of the pair it
// starts; a character the arrays lack draws nothing.
DisplayLine PlainLine(const BitmapFont& font, std::u32string_view text);
