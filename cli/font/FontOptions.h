#pragma once

#include "fontforms/FontForms.h"

#include <string>
#include <vector>

// What font takes beside the output, --name, --eol's line ends and --check.
struct FontOptions {
    unsigned size = 0;                      // --size: pixels an em; 0: not given
    unsigned bpp = 4;                       // --bpp
    std::vector<std::string> ranges;        // each --range as given
    std::vector<std::string> symbols;       // each --symbols as given
    std::string text;                       // --text FILE
    unsigned face = 0;                      // --face: a collection's face
    bool progmem = false;                   // --progmem: the arrays in flash on AVR
    const FontForm* form = &FontForms()[0]; // --as
    const KerningWord* kerning = nullptr;   // --kerning; null: not given, pairs
};
