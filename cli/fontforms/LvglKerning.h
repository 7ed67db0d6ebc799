#pragma once

#include "fontforms/BitmapFont.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// LVGL's kerning: values in int8, each times kern_scale / 16 sixteenths of a pixel, between
// glyphs by their ids (a glyph's place in the font + 1; glyph 0 reserved), as sorted pairs or as
// classes (lv_font_fmt_txt_kern_classes_t; the binary file's kern format 3).

// How --kerning asks for the LVGL forms' kerning; pairs when not given.
enum class KerningChoice { Pairs, Classes, Auto };
enum class KerningLayout { Pairs, Classes };

inline constexpr struct KerningWord {
    std::string_view word;
    KerningChoice choice;
} kKerningWords[] = {{"pairs", KerningChoice::Pairs},
                     {"classes", KerningChoice::Classes},
                     {"auto", KerningChoice::Auto}};

// 16 unless the largest value needs more to fit in int8; its FP12.4 value.
unsigned LvglKernScale(const BitmapFont& font);

// A value in sixteenths as LVGL's int8 at that scale, rounded half away from zero.
int LvglKernValue(int value16, unsigned scale);

// Glyph ids in one byte when every id fits, else two.
bool LvglWideGlyphIds(const BitmapFont& font);

// The kerning as classes, exactly the pairs' kerning at the font's scale: glyphs whose kerning
// with every right glyph is the same share a left class, glyphs whose kerning with every left
// glyph is the same share a right class; class 0, no kerning at all on that side. Classes are
// numbered in the order of their first glyph.
struct LvglKernClasses {
    std::vector<unsigned> left, right; // each glyph id's class, glyph 0 first
    unsigned leftCount = 0, rightCount = 0;
    std::vector<int> values; // (left class - 1) * rightCount + (right class - 1)
};
LvglKernClasses LvglKernClassesOf(const BitmapFont& font);

// LVGL's class counts and mappings are 8 bits.
constexpr unsigned kLvglMaxKernClasses = 255;

// The bytes of each layout's tables (ids and values; mappings and values).
std::size_t LvglKernPairBytes(const BitmapFont& font);
std::size_t LvglKernClassBytes(const BitmapFont& font, const LvglKernClasses& classes);

// The layout the choice takes for this font: auto takes classes where they fit and are fewer
// bytes than the pairs. false with problem when classes are asked for and do not fit.
bool ChooseLvglKerning(const BitmapFont& font, KerningChoice choice, KerningLayout& layout,
                       std::string& problem);
