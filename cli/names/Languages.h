#pragma once

#include "names/IdentifierRules.h"

#include <string>
#include <string_view>
#include <vector>

// What a language of the files tintora-cli writes (headers of colours, arrays of pictures)
// writes alike wherever it is used: one row a language, below the header styles and the
// picture forms that name it.
struct Language {
    std::string_view name;         // "C": as the messages name it
    std::string_view types[3];     // the unsigned types of 8, 16 and 32 bits
    std::string_view typesInclude; // the line that declares them; empty: they are built in
    // The opening comment of a legend: its first line, what starts each line, its last line.
    std::string_view legendOpen, legendLine, legendClose;
    std::string_view commentOpen, commentClose; // a comment after a value
    bool includeGuards;                         // #ifndef NAME / #define NAME ... #endif
    std::string_view lowerCaseNote; // a line before a constant whose name has lower case
    // The language's keywords beyond C's and C++'s, which its names avoid as well; null: none.
    bool (*isKeyword)(std::string_view name);
};

// C first: the language of names when none is said.
inline constexpr Language kLanguages[] = {
    {"C",
     {"uint8_t", "uint16_t", "uint32_t"},
     "#include <stdint.h>",
     "/*\n",
     " * ",
     " */\n\n",
     " /* ",
     " */",
     true,
     "",
     nullptr},
    {"Rust",
     {"u8", "u16", "u32"},
     "",
     "",
     "// ",
     "\n",
     " /* ",
     " */",
     false,
     // Names keep their case; rustc would warn about every lower-case one.
     "#[allow(non_upper_case_globals)]",
     IsRustKeyword},
};
inline constexpr const Language& kCLanguage = kLanguages[0];
inline constexpr const Language& kRustLanguage = kLanguages[1];

const Language* FindLanguage(std::string_view name);

// The lines before C arrays marked PROGMEM: the attribute from avr/pgmspace.h on AVR; elsewhere
// there is no flash attribute to give, and PROGMEM stands for nothing.
inline constexpr std::string_view kProgmemLines = "#if defined(__AVR__)\n"
                                                  "#include <avr/pgmspace.h>\n"
                                                  "#elif !defined(PROGMEM)\n"
                                                  "#define PROGMEM\n"
                                                  "#endif\n\n";

// The smallest of the language's types that holds values of that many bits.
std::string_view TypeFor(const Language& language, unsigned bits);

// The line (with its line end) the language wants before a constant of that name: its
// lowerCaseNote where the name has lower case; else nothing.
std::string LowerCaseLine(const Language& language, const std::string& name);

// The legend as the language's opening comment, each line cut at spaces to fit column 100, the
// lines it is cut into after the first indented by two more spaces.
std::string LegendComment(const Language& language, const std::vector<std::string>& lines);
