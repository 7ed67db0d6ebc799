#include "MacroNames.h"
#include "PaletteReader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Read {
    std::vector<std::string> entries; // "NAME r,g,b @line"
    std::string error;
};

Read ReadAll(const std::string& bytes) {
    std::FILE* f = std::tmpfile();
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::rewind(f);
    PaletteReader reader(f, "p.txt");
    Read read;
    PaletteEntry e;
    while (reader.Next(e))
        read.entries.push_back(e.name + " " + std::to_string(e.colour.r) + "," + std::to_string(e.colour.g) +
                               "," + std::to_string(e.colour.b) + " @" + std::to_string(e.line));
    read.error = reader.Error();
    std::fclose(f);
    return read;
}

using Entries = std::vector<std::string>;

TEST(PaletteReader, GimpPaletteAsGimpWritesIt) {
    const Read read = ReadAll("GIMP Palette\nName: Display\nColumns: 4\n#\n"
                              "255   0   0\tRed\n  0   0 128\tNavy\n# a comment\n\n"
                              "128 128 128\tdark grey\n");
    EXPECT_EQ(read.error, "");
    EXPECT_EQ(read.entries, (Entries{"Red 255,0,0 @5", "Navy 0,0,128 @6", "dark grey 128,128,128 @9"}));
}

TEST(PaletteReader, PlainLinesInEveryColourForm) {
    const Read read = ReadAll("// colours\nRED #FF0000\n\n  NAVY   0x000080  \nGREY 128, 128, 128\n"
                              "ORANGE ff8000\n");
    EXPECT_EQ(read.error, "");
    EXPECT_EQ(read.entries, (Entries{"RED 255,0,0 @2", "NAVY 0,0,128 @4", "GREY 128,128,128 @5",
                                     "ORANGE 255,128,0 @6"}));
}

TEST(PaletteReader, CrLfByteOrderMarkAndNoFinalNewline) {
    EXPECT_EQ(ReadAll("\xEF\xBB\xBFGIMP Palette\r\n1 2 3\tA\r\n4 5 6\tB").entries,
              (Entries{"A 1,2,3 @2", "B 4,5,6 @3"}));
    EXPECT_EQ(ReadAll("\xEF\xBB\xBFX 1,2,3\r\n").entries, (Entries{"X 1,2,3 @1"}));
    EXPECT_EQ(ReadAll("").entries, Entries{});
    EXPECT_EQ(ReadAll("GIMP Palette\n").entries, Entries{});
}

TEST(PaletteReader, LongLinesCrossTheReadBuffer) {
    const std::string name(200000, 'N');
    const Read read = ReadAll("A #000001\n" + name + " #000002\nB #000003\n");
    ASSERT_EQ(read.entries.size(), 3u);
    EXPECT_EQ(read.entries[1], name + " 0,0,2 @2");
    EXPECT_EQ(read.entries[2], "B 0,0,3 @3");
}

using namespace std::string_literals;

struct BadCase {
    std::string bytes;
    const char* error;
    int entriesBefore;
};

const BadCase kBadCases[] = {
    {"RED\n", "p.txt:1: expected 'NAME COLOUR', got 'RED'", 0},
    {"A #000000\nRED #FF00\n", "p.txt:2: '#FF00' is not a colour (#RRGGBB, RRGGBB, 0xRRGGBB or R,G,B)", 1},
    {"RED 256,0,0\n", "p.txt:1: channel value 256 is above 255", 0},
    {"RED #FF0000 extra\n", "p.txt:1: '#FF0000 extra' is not a colour (#RRGGBB, RRGGBB, 0xRRGGBB or R,G,B)", 0},
    {"GIMP Palette\n255 0\tRed\n", "p.txt:2: expected 'R G B name', got '255 0\tRed'", 0},
    {"GIMP Palette\n255 0 256\tRed\n", "p.txt:2: channel value 256 is above 255", 0},
    {"GIMP Palette\n1 2 3\n", "p.txt:2: colour without a name", 0},
    {"GIMP Palette\n1 2 3x Red\n", "p.txt:2: expected 'R G B name', got '1 2 3x Red'", 0},
    {"GIMP Palette\nRED #FF0000\n", "p.txt:2: expected 'R G B name', got 'RED #FF0000'", 0},
    {"A #000000\nB 1,2,3\n\nC\0D #000000\n"s, "p.txt:4: line holds a NUL byte", 2},
};

TEST(PaletteReader, BadLinesStopTheReadingWithFileAndLine) {
    for (const BadCase& c : kBadCases) {
        SCOPED_TRACE(c.bytes);
        const Read read = ReadAll(c.bytes);
        EXPECT_EQ(read.error, c.error);
        EXPECT_EQ(static_cast<int>(read.entries.size()), c.entriesBefore);
    }
}

TEST(MacroNames, IdentifiersPrefixesAndSanitizing) {
    struct Case {
        const char* name;
        const char* prefix;
        bool sanitize;
        const char* macro; // nullptr: refused
    };
    const Case cases[] = {
        {"Red", "", false, "Red"},          {"_x9", "", false, "_x9"},
        {"dark red", "", false, nullptr},   {"9LIVES", "", false, nullptr},
        {"9LIVES", "C_", false, "C_9LIVES"}, {"a-b", "P", false, nullptr},
        {"dark red", "", true, "DARK_RED"}, {"9lives", "", true, "_9LIVES"},
        {"\xC3\xA4q", "", true, "__Q"},     {"x.y", "LCD_", true, "LCD_X_Y"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MacroNames names(c.prefix, c.sanitize);
        std::string macro, error;
        ASSERT_EQ(names.Take(c.name, 1, macro, error), c.macro != nullptr);
        if (c.macro)
            EXPECT_EQ(macro, c.macro);
        else
            EXPECT_EQ(error, "'" + std::string(c.prefix) + c.name + "' is not a C identifier (--sanitize makes one)");
    }
}

TEST(MacroNames, ANameGivenTwiceNamesItsFirstLine) {
    MacroNames names("", true);
    std::string macro, error;
    EXPECT_TRUE(names.Take("red", 3, macro, error));
    EXPECT_TRUE(names.Take("Red2", 4, macro, error));
    EXPECT_FALSE(names.Take("RED", 7, macro, error));
    EXPECT_EQ(error, "'RED' given twice (first on line 3)");
    MacroNames exact("", false);
    EXPECT_TRUE(exact.Take("Red", 1, macro, error));
    EXPECT_TRUE(exact.Take("RED", 2, macro, error)); // C names are case-sensitive
}

} // namespace
