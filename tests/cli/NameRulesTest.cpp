// Names in the header: sanitized per character, never reserved, a keyword or a C library name.
#include "names/IdentifierRules.h"
#include "names/IncludeGuard.h"
#include "names/MacroNames.h"
#include "names/SanitizedName.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A run of characters that are neither letters nor digits becomes one '_', dropped at the start
// but kept at the end: '(50%)' gives 50_ and '__NONE__' gives NONE_. A character with no Latin
// spelling becomes U and its code in hex, a byte that is not UTF-8 becomes X and hex, each set
// apart by '_'. The result may begin with a digit or be empty, so it is not yet an identifier.
// Literals broken after an escape keep a following e or d from being read as more hex digits.
TEST(SanitizedName, CharacterByCharacter) {
    const struct {
        const char* name;
        const char* sanitized;
    } cases[] = {
        {"dark red", "DARK_RED"},
        {"Gr\xC3\xBCn", "GRUEN"}, // Grün
        {"Stra\xC3\x9F"
         "e",
         "STRASSE"}, // Straße
        {"\xC5\x81\xC3\xB3"
         "d\xC5\xBA",
         "LODZ"},                                         // Łódź
        {"caf\xC3\xA9", "CAFE"},                          // café, composed
        {"cafe\xCC\x81", "CAFE"},                         // café, e and a combining accent
        {"\xC3\x86gir \xC3\x98resund", "AEGIR_OERESUND"}, // Ægir Øresund
        {"\xC8\x98"
         "tefan",
         "STEFAN"},                                  // Ștefan
        {"\xE6\x9D\xB1\xE4\xBA\xAC", "U6771_U4EAC"}, // 東京
        {"\xE5\xA4\xA7\xE9\x98\xAA", "U5927_U962A"}, // 大阪
        {"Blau\xE6\x9D\xB1"
         "x",
         "BLAU_U6771_X"},
        {"\xF0\x9F\x8E\xA8 art", "U1F3A8_ART"},          // an emoji
        {"Gr\xFCn", "GR_XFC_N"},                         // Latin-1, not UTF-8
        {"Dragon\xE2\x80\x99s blood", "DRAGON_S_BLOOD"}, // a typographic apostrophe
        {"__NONE__", "NONE_"},
        {"a  --  b", "A_B"},
        {"20% grey", "20_GREY"},
        {"(50%)", "50_"},
        {"---", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SanitizedName(c.name), c.sanitized) << c.name;
}

// The order of the checks shows in '_Bool', which is a C keyword but is reported as Reserved, so
// the underscore rule must win over the keyword list. C++ words such as class and xor are refused
// for C as well, since a C header may be included from C++. Comparison is case-sensitive: tan is a
// library name, TAN is free. The last rows turn on Rust, where fn stops being usable.
TEST(IdentifierRules, WhatKeepsANameOutOfAHeader) {
    const struct {
        const char* name;
        bool rust;
        NameProblem problem;
    } cases[] = {
        {"RED", false, NameProblem::None},
        {"Grey_50", false, NameProblem::None},
        {"dark red", false, NameProblem::NotIdentifier},
        {"9LIVES", false, NameProblem::NotIdentifier},
        {"", false, NameProblem::NotIdentifier},
        {"_dark", false, NameProblem::Reserved},
        {"_Red", false, NameProblem::Reserved},
        {"A__B", false, NameProblem::Reserved},
        {"int", false, NameProblem::Keyword},
        {"_Bool", false, NameProblem::Reserved},
        {"class", false, NameProblem::Keyword},
        {"xor", false, NameProblem::Keyword},
        {"alignas", false, NameProblem::Keyword},
        {"while", false, NameProblem::Keyword},
        {"NULL", false, NameProblem::LibraryName},
        {"EOF", false, NameProblem::LibraryName},
        {"TRUE", false, NameProblem::LibraryName},
        {"FALSE", false, NameProblem::LibraryName},
        {"tan", false, NameProblem::LibraryName},
        {"yn", false, NameProblem::LibraryName},
        {"BUFSIZ", false, NameProblem::LibraryName},
        {"UINT16_MAX", false, NameProblem::LibraryName},
        {"TAN", false, NameProblem::None},
        {"fn", false, NameProblem::None},
        {"fn", true, NameProblem::Keyword},
        {"Self", true, NameProblem::Keyword},
        {"abstract", true, NameProblem::Keyword},
        {"yield", true, NameProblem::Keyword},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindNameProblem(c.name, c.rust ? "Rust" : "C"), c.problem) << c.name;
}

// One row holds the outcome of both modes for the same name and prefix. The warning and error
// texts are tested by their first character, so a row without one needs "" and not nullptr; only
// name may be null.
struct NameCase {
    const char* name; // nullptr: a colour without a name
    const char* prefix;
    const char* macro;   // with --sanitize
    const char* warning; // with --sanitize; "" for none
    const char* error;   // without --sanitize; "" when the name is taken as it is
};

// The check is made on prefix and name together. '9lives' is fine behind LCD_, while '_dark' turns
// into LCD__dark, whose double underscore is reserved. COLOR_ goes in front only where the
// sanitized name still cannot stand: NULL needs it, INT does not. 'eof' is accepted as written
// without --sanitize, and clashes only once it is upper-cased to EOF. A name that sanitizes to
// nothing, such as '---', falls back to the entry's index.
const NameCase kNameCases[] = {
    {"RED", "", "RED", "", ""},
    {"Red", "LCD_", "LCD_RED", "", ""},
    {"dark red", "", "DARK_RED", "'dark red' is not a C identifier; written as DARK_RED",
     "'dark red' is not a C identifier (--sanitize makes one)"},
    {"9lives", "", "COLOR_9LIVES", "'9lives' is not a C identifier; written as COLOR_9LIVES",
     "'9lives' is not a C identifier (--sanitize makes one)"},
    {"9lives", "LCD_", "LCD_9LIVES", "", ""},
    {"_dark", "", "DARK",
     "'_dark' is reserved in C and C++ (a leading '_' or '__'); written as DARK",
     "'_dark' is reserved in C and C++ (a leading '_' or '__') (--sanitize renames it)"},
    {"_dark", "LCD_", "LCD_DARK",
     "'LCD__dark' is reserved in C and C++ (a leading '_' or '__'); written as LCD_DARK",
     "'LCD__dark' is reserved in C and C++ (a leading '_' or '__') (--sanitize renames it)"},
    {"int", "", "INT", "'int' is a keyword; written as INT",
     "'int' is a keyword (--sanitize renames it)"},
    {"NULL", "", "COLOR_NULL", "'NULL' is a name of the C library; written as COLOR_NULL",
     "'NULL' is a name of the C library (--sanitize renames it)"},
    {"eof", "", "COLOR_EOF",
     "'eof' becomes EOF, which is a name of the C library; written as COLOR_EOF", ""},
    {"Null", "N_", "N_NULL", "", ""},
    {"\xE6\x9D\xB1\xE4\xBA\xAC", "", "U6771_U4EAC",
     "'\xE6\x9D\xB1\xE4\xBA\xAC' is not a C identifier; written as U6771_U4EAC",
     "'\xE6\x9D\xB1\xE4\xBA\xAC' is not a C identifier (--sanitize makes one)"},
    {"---", "", "COLOR_7", "'---' is not a C identifier; written as COLOR_7",
     "'---' is not a C identifier (--sanitize makes one)"},
    {"red\x1B[2J", "", "RED_2J", "'red\\x1B[2J' is not a C identifier; written as RED_2J",
     "'red\\x1B[2J' is not a C identifier (--sanitize makes one)"},
    {nullptr, "", "COLOR_7", "colour without a name; written as COLOR_7",
     "colour without a name (--sanitize names it COLOR_7)"},
    {nullptr, "LCD_", "LCD_COLOR_7", "colour without a name; written as LCD_COLOR_7",
     "colour without a name (--sanitize names it LCD_COLOR_7)"},
};

TEST(MacroNames, RepairedWithSanitizeRefusedWithout) {
    for (const NameCase& c : kNameCases) {
        SCOPED_TRACE(c.name ? c.name : "(no name)");
        // A std::string must not be built from a null pointer, so a colour without a name is
        // passed as an empty one, with namedByPosition left unset.
        PaletteEntry entry;
        entry.name = c.name ? c.name : "";
        entry.line = 9;
        // This index is where the 7 in the expected COLOR_7 and LCD_COLOR_7 comes from; the line
        // number 9 differs from it so that the two cannot be mixed up unnoticed.
        entry.index = 7;
        for (bool sanitize : {true, false}) {
            // Each row and mode needs its own MacroNames, because it remembers the macros it has
            // handed out: RED comes from the first row and '9lives' appears twice, so a shared one
            // could number later rows.
            MacroNames names(c.prefix, sanitize);
            std::string macro, error;
            std::vector<std::string> warnings;
            const bool taken = names.Take(entry, macro, warnings, error);
            if (sanitize) {
                EXPECT_TRUE(taken);
                EXPECT_EQ(macro, c.macro);
                // The whole list is compared, so a second warning for the same name fails the test
                // as much as a missing one.
                EXPECT_EQ(warnings, *c.warning ? std::vector<std::string>{c.warning}
                                               : std::vector<std::string>{});
            } else {
                // Without --sanitize a name is either taken or refused with an error; there is no
                // middle way with a warning.
                EXPECT_EQ(taken, !*c.error);
                EXPECT_EQ(error, c.error);
                EXPECT_EQ(warnings, std::vector<std::string>{});
                if (taken) {
                    // The name is kept letter for letter here, so 'Null' behind N_ must give
                    // N_Null and not N_NULL. Rows whose name is nullptr must carry an error text,
                    // because a taken name is read in this sum.
                    EXPECT_EQ(macro, std::string(c.prefix) + c.name);
                }
            }
        }
    }
}

TEST(MacroNames, NamesGivenTwiceAreNumberedAfterTheirFirstLine) {
    struct Taken {
        const char* name;
        long line;
        const char* macro;
        std::vector<std::string> warnings;
    };
    // The order of the rows matters: each one is judged against the macros of the rows above it,
    // and the warnings quote their line numbers.
    const Taken taken[] = {
        {"grey0", 6, "GREY0", {}},
        {"grey0", 7, "GREY0_2", {"'GREY0' given twice (first on line 6); written as GREY0_2"}},
        {"GREY0_2",
         8,
         "GREY0_2_2",
         {"'GREY0_2' given twice (first on line 7); written as GREY0_2_2"}},
        {"Grey 0", 9, "GREY_0", {"'Grey 0' is not a C identifier; written as GREY_0"}},
        {"__NONE__",
         10,
         "NONE_",
         {"'__NONE__' is reserved in C and C++ (a leading '_' or '__'); written as NONE_"}},
        {"__NONE__",
         11,
         "NONE_2",
         {"'__NONE__' is reserved in C and C++ (a leading '_' or '__'); written as NONE_",
          "'NONE_' given twice (first on line 10); written as NONE_2"}},
        {"COLORS_H", 12, "COLORS_H_2", {"'COLORS_H' is the include guard; written as COLORS_H_2"}},
    };
    MacroNames names("", true);
    // The guard is registered before any name is taken, so that a colour called COLORS_H is the
    // one that gives way. It has no palette line, hence a warning of its own kind.
    names.ReserveGuard("COLORS_H");
    for (const Taken& t : taken) {
        PaletteEntry entry;
        entry.name = t.name;
        entry.line = t.line;
        std::string macro, error;
        std::vector<std::string> warnings;
        // A refusal ends the test at once, since the later rows depend on this macro having been
        // recorded.
        ASSERT_TRUE(names.Take(entry, macro, warnings, error)) << error;
        EXPECT_EQ(macro, t.macro);
        EXPECT_EQ(warnings, t.warnings) << t.name;
    }

    // The same clashes without --sanitize: nothing is renamed or numbered, so a second use of a
    // macro or of the guard is refused.
    MacroNames exact("", false);
    exact.ReserveGuard("COLORS_H");
    std::string macro, error;
    std::vector<std::string> warnings;
    PaletteEntry entry;
    entry.line = 3;
    entry.name = "Red";
    EXPECT_TRUE(exact.Take(entry, macro, warnings, error));
    entry.name = "RED"; // C names are case-sensitive
    EXPECT_TRUE(exact.Take(entry, macro, warnings, error));
    entry.line = 5;
    EXPECT_FALSE(exact.Take(entry, macro, warnings, error));
    EXPECT_EQ(error, "'RED' given twice (first on line 3; --sanitize numbers it)");
    entry.name = "COLORS_H";
    EXPECT_FALSE(exact.Take(entry, macro, warnings, error));
    // The error string still held the text of the previous refusal, so this equality also shows
    // that Take replaces it and does not append.
    EXPECT_EQ(error, "'COLORS_H' is the include guard (--sanitize numbers it)");
}

// With namedByPosition set, the empty name is no fault: prefix, COLOR_ and index make the macro in
// both modes. The same empty name without the flag is refused or warned about, as in the rows of
// kNameCases that have no name.
TEST(MacroNames, PositionalFormsNeedNoRepair) {
    PaletteEntry entry;
    entry.namedByPosition = true;
    entry.index = 15;
    for (bool sanitize : {false, true}) {
        MacroNames names("PAL_", sanitize);
        std::string macro, error;
        std::vector<std::string> warnings;
        EXPECT_TRUE(names.Take(entry, macro, warnings, error));
        EXPECT_EQ(macro, "PAL_COLOR_15");
        EXPECT_EQ(warnings, std::vector<std::string>{});
    }
}

// Only the part after the last '/' or '\\' counts, and the extension stays in the guard, so
// colors.h and colors.hpp get different ones. A leading '_' is dropped, and a file name that
// begins with a digit gets HEADER_ in front, where a colour would get COLOR_.
TEST(GuardForPath, FromTheFileNamesMeaning) {
    const struct {
        const char* path;
        const char* guard;
    } cases[] = {
        {"colors.h", "COLORS_H"},
        {"out/lcd-colors.h", "LCD_COLORS_H"},
        {"C:\\firmware\\colors.hpp", "COLORS_HPP"},
        {"\xE6\x9D\xB1\xE4\xBA\xAC.h", "U6771_U4EAC_H"}, // 東京.h
        {"\xE5\xA4\xA7\xE9\x98\xAA.h", "U5927_U962A_H"}, // 大阪.h
        {"_private.h", "PRIVATE_H"},
        {"2024.h", "HEADER_2024_H"},
        {"Gr\xC3\xBCn.h", "GRUEN_H"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GuardForPath(c.path), c.guard) << c.path;
}

} // namespace
