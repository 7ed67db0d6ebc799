#pragma once

#include "color/CodeOptions.h"
#include "names/Languages.h"
#include "tables/Table.h"

#include <string>
#include <string_view>

// What a style declares for each colour.
enum class HeaderValue {
    Code,       // the code, in hex or decimal
    ShownColor, // 0xRRGGBB of the colour the code shows as
};

struct HeaderStyle {
    std::string_view word; // --style WORD
    const Language* language;
    std::string_view open;  // a line before the first colour ("enum {"); empty: none
    std::string_view entry; // a colour's line: {name}, {type} (the code's), {value}
    std::string_view close; // a line after the last colour, when open was written
    HeaderValue value;
    bool windowProgramsLine;       // a 16-bit hex code's line is the window program's Save line
    std::string_view valuesLegend; // the legend's last line, when the values are no plain codes
    // What the style cannot take of the code options, as a usage error; null: anything.
    std::string (*optionsError)(const CodeOptions& options);
    std::string_view help; // for --help: the line it writes, and what it cannot serve
};

// The styles, in the order --help lists them; the first is the default.
Table<HeaderStyle> HeaderStyles();

const HeaderStyle* FindHeaderStyle(std::string_view word);
