#pragma once

#include "Rgb888.h"

#include <string>
#include <vector>

// One colour of a palette as the sheet shows it.
struct Swatch {
    std::string name; // as the palette gives it, or what stands in for a missing one
    Rgb888 given;     // the colour picked
    Rgb888 shown;     // the colour the display shows for the code
    std::string code; // "0x7BEF"
    // The first other colour, different from this one, that got the same code; empty when
    // none did. othersSharing counts them all.
    std::string sharedWith;
    long othersSharing = 0;
};

// A sheet of swatches as a standalone SVG 1.1 document: the title, the legend a line each, then
// for every colour in order the given colour beside the shown one, its name and its code, the
// rows in columns of at most 20 and up to 5 columns side by side, band after band. Nothing in
// it needs a script, another file or an installed font; outside text is escaped.
std::string SwatchSheet(const std::string& title, const std::vector<std::string>& legend,
                        const std::vector<Swatch>& swatches);
