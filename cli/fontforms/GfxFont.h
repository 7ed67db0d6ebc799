#pragma once

#include "fontforms/FontForms.h"

// Adafruit GFX's GFXfont (gfxfont.h): 1-bit bitmaps, one GFXglyph for every code from the
// first to the last (a code not chosen is an empty glyph that does not move the pen), no
// kerning. Its fields: bitmapOffset 16 bits, width, height and xAdvance 8 bits, xOffset and
// yOffset signed 8 bits (yOffset the box's top below the baseline, so negative above it),
// yAdvance 8 bits, codes up to U+FFFF.
std::string CheckGfxFont(const BitmapFont& font);
std::string WriteGfxFont(const BitmapFont& font, const FontTextParts& parts);
// What Adafruit GFX's write() draws: each glyph's set pixels at the pen, the pen moved by
// xAdvance; no kerning; a code outside first..last draws nothing and leaves the pen where it is.
DisplayLine GfxLine(const BitmapFont& font, std::u32string_view text);
