#pragma once

#include "Rgb888.h"

#include <string>

// One colour of a palette, as its form gives it.
struct PaletteEntry {
    std::string name; // trimmed; empty for a colour without a name
    Rgb888 color;
    unsigned alpha = 255;         // 255 where the palette gives none
    long line = 0;                // 1-based, in the palette file
    long index = 0;               // 0-based position among the palette's colours
    bool namedByPosition = false; // the form has no names (Lospec .hex, JASC-PAL, Paint.NET)
};
