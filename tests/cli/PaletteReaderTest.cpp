/*
 * Feeds byte strings to PaletteReader through a temporary file and flattens what comes back into
 * text, so that a test can compare entries, warnings, error and title with plain literals. ReadAll
 * does this for all the tests: it calls Next until that returns false, then asks for the error and
 * the title. The tests go from single forms and line ends to tables of accepted and refused
 * palettes. Line numbers are part of the expected text, so a miscounted blank or comment line
 * fails as well.
 */
#include "palette/PaletteReader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Entries read before a failure stay in the list beside the error; an empty error means that the
// input was read to its end.
struct Read {
    std::vector<std::string> entries; // "NAME r,g,b @line", "#index" for a name by position
    std::string error;
    std::vector<std::string> warnings; // "line: what"
    std::string title;
};

Read ReadAll(const std::string& bytes) {
    // tmpfile opens in binary mode, so CR, LF and NUL bytes reach the reader unchanged on every
    // platform, and the file disappears when it is closed.
    std::FILE* f = std::tmpfile();
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    // Goes back to the first byte; C also requires a repositioning or flush between writing to a
    // stream and reading from it.
    std::rewind(f);
    Read read;
    // The callback writes into read by reference, so read is declared before the reader and
    // outlives it. The name p.txt only labels the error messages.
    PaletteReader reader(f, "p.txt", [&read](long line, const std::string& what) {
        read.warnings.push_back(std::to_string(line) + ": " + what);
    });
    PaletteEntry e;
    // Next returns false at the end and on a bad line alike, which is why Error is asked after the
    // loop. An entry with an empty name that is not named by position comes out with a leading
    // blank, as in ' 7,8,9 @4'.
    while (reader.Next(e))
        read.entries.push_back((e.namedByPosition ? "#" + std::to_string(e.index) : e.name) + " " +
                               std::to_string(e.color.r) + "," + std::to_string(e.color.g) + "," +
                               std::to_string(e.color.b) + " @" + std::to_string(e.line));
    read.error = reader.Error();
    read.title = reader.Title();
    std::fclose(f);
    return read;
}

using Entries = std::vector<std::string>;

TEST(PaletteReader, GimpPaletteAsGimpWritesIt) {
    // Lines are counted as they stand in the file: four header lines put Red on 5, and the comment
    // and the blank line after Navy move dark grey to 9.
    const Read read = ReadAll("GIMP Palette\nName: Display\nColumns: 4\n#\n"
                              "255   0   0\tRed\n  0   0 128\tNavy\n# a comment\n\n"
                              "128 128 128\tdark grey\n");
    EXPECT_EQ(read.error, "");
    EXPECT_EQ(read.entries,
              (Entries{"Red 255,0,0 @5", "Navy 0,0,128 @6", "dark grey 128,128,128 @9"}));
    EXPECT_EQ(read.title, "Display");
}

TEST(PaletteReader, TitleIsTheGimpNameTrimmedAndNoneElsewhere) {
    EXPECT_EQ(ReadAll("GIMP Palette\nName:  Tango <Icons> \t\n0 0 0\tBlack\n").title,
              "Tango <Icons>");
    EXPECT_EQ(ReadAll("GIMP Palette\nName:\n0 0 0\tBlack\n").title, "");
    EXPECT_EQ(ReadAll("GIMP Palette\n0 0 0\tBlack\n").title, "");
    // Only GIMP palettes have the line; elsewhere it is a name like any other.
    EXPECT_EQ(ReadAll("Name: #000000\n").title, "");
}

TEST(PaletteReader, PlainLinesInEveryColorForm) {
    // 'GREY 128, 128, 128' has blanks inside its colour, so the reader cannot simply take what
    // follows the last blank.
    const Read read = ReadAll("// colours\nRED #FF0000\n\n  NAVY   0x000080  \nGREY 128, 128, 128\n"
                              "ORANGE ff8000\n");
    EXPECT_EQ(read.error, "");
    EXPECT_EQ(read.entries, (Entries{"RED 255,0,0 @2", "NAVY 0,0,128 @4", "GREY 128,128,128 @5",
                                     "ORANGE 255,128,0 @6"}));
}

TEST(PaletteReader, CrLfByteOrderMarkAndNoFinalNewline) {
    // The byte-order mark has to be skipped before the first line is compared, or the GIMP header
    // would not be recognised. The last colour has no line end and must still be delivered.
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

// Entries use ReadAll's notation: '#1' is a colour named by its position, counted from 0 over the
// colours and not over the lines.
struct FormCase {
    std::string bytes;
    Entries entries;
};

// Every form the reader recognises by content, with its comments and blank lines.
TEST(PaletteReader, FormsRecognisedByContent) {
    const FormCase cases[] = {
        // Plain lines: the colour is the last field, the name everything before it.
        {"# X11 names\nghost white #F8F8FF\n\nlight  grey 211, 211, 211\n// done\n",
         {"ghost white 248,248,255 @2", "light  grey 211,211,211 @4"}},
        // GIMP: leading blanks, a name by spaces or a tab, a colour without a name.
        {"GIMP Palette\n\t1 2 3\tA\n  4   5   6    B c\n7 8 9\n",
         {"A 1,2,3 @2", "B c 4,5,6 @3", " 7,8,9 @4"}},
        // GIMP with Channels: RGBA: the fourth number is alpha, not part of the name.
        {"GIMP Palette\nChannels: RGBA\n255 0 0 128 Red\n0 0 255 255\n",
         {"Red 255,0,0 @3", " 0,0,255 @4"}},
        // Without it, a fourth number belongs to the name, as GIMP reads it.
        {"GIMP Palette\n0 0 127 0\n", {"0 0,0,127 @2"}},
        {"! $Xorg: rgb.txt\n255 250 250\t\tsnow\n248 248 255\t\tghost white\n",
         {"snow 255,250,250 @2", "ghost white 248,248,255 @3"}},
        {"JASC-PAL\n0100\n2\n255 0 0\n0 0 128\n", {"#0 255,0,0 @4", "#1 0,0,128 @5"}},
        {"ff0000\n00FF00\n\n0000ff\n", {"#0 255,0,0 @1", "#1 0,255,0 @2", "#2 0,0,255 @4"}},
        {"; paint.net Palette File\n; Colors: 2\nFFFF0000\n8000FF00\n",
         {"#0 255,0,0 @3", "#1 0,255,0 @4"}},
        {"FF0000FF\n", {"#0 0,0,255 @1"}},
    };
    for (const FormCase& c : cases) {
        SCOPED_TRACE(c.bytes);
        // Warnings are not compared here, though some rows have an alpha below 255; the test of
        // alpha covers them.
        const Read read = ReadAll(c.bytes);
        EXPECT_EQ(read.error, "");
        EXPECT_EQ(read.entries, c.entries);
    }
}

TEST(PaletteReader, LineEndsLfCrLfAndCrCountTheSameLines) {
    for (const char* end : {"\n", "\r\n", "\r"}) {
        SCOPED_TRACE(end);
        const std::string e = end;
        const Read read =
            ReadAll("GIMP Palette" + e + "#" + e + e + "1 2 3\tA" + e + "4 5 6\tB" + e);
        EXPECT_EQ(read.entries, (Entries{"A 1,2,3 @4", "B 4,5,6 @5"}));
    }
    // A CR LF split by the read buffer is still one line end.
    const std::string name(65536 - std::string("X 1,2,3").size() - 3, 'N');
    EXPECT_EQ(ReadAll("X 1,2,3\r\n" + name + " 4,5,6\r\nY 7,8,9\r\n").entries.back(), "Y 7,8,9 @3");
}

TEST(PaletteReader, AlphaThatIsNotOpaqueIsSaidOnce) {
    EXPECT_EQ(
        ReadAll("GIMP Palette\nChannels: RGBA\n1 2 3 255 A\n1 2 3 128 B\n1 2 3 0 C\n").warnings,
        (Entries{"4: alpha 128 ignored: the codes have no alpha (said once for the palette)"}));
    EXPECT_EQ(ReadAll("FFFF0000\n00000000\n7F000000\n").warnings,
              (Entries{"2: alpha 0 ignored: the codes have no alpha (said once for the palette)"}));
    EXPECT_EQ(ReadAll("GIMP Palette\nChannels: RGBA\n1 2 3 255 A\n").warnings, Entries{});
}

struct BadCase {
    // A std::string, because the UTF-16 and NUL rows use the s suffix to keep bytes that a plain C
    // string would end at.
    std::string bytes;
    const char* error;
    int entriesBefore;
};

// Refusals of the file as a whole, such as UTF-16, PNG or ZIP, carry no line number; the others
// name the offending line. A JASC-PAL file with too few colours is found out only at its end, so
// its one colour has already been delivered. The form settled at the start holds throughout:
// '#FF0000' is refused in a paint.net file although plain lines accept it.
const BadCase kBadCases[] = {
    {"RED\n", "p.txt:1: expected 'NAME COLOUR', got 'RED'", 0},
    {"A #000000\nRED #FF00\n",
     "p.txt:2: '#FF00' is not a colour (#RRGGBB, RRGGBB, 0xRRGGBB or R,G,B)", 1},
    {"RED 256,0,0\n", "p.txt:1: channel value 256 is above 255", 0},
    {"RED #FF0000 extra\n", "p.txt:1: 'extra' is not a colour (#RRGGBB, RRGGBB, 0xRRGGBB or R,G,B)",
     0},
    {"GIMP Palette\n255 0\tRed\n", "p.txt:2: expected 'R G B name', got '255 0\\tRed'", 0},
    {"GIMP Palette\n255 0 256\tRed\n", "p.txt:2: channel value 256 is above 255", 0},
    {"GIMP Palette\nChannels: RGBA\n1 2 3 300 A\n", "p.txt:3: alpha value 300 is above 255", 0},
    {"GIMP Palette\nChannels: CMYK\n", "p.txt:2: channels 'CMYK' (RGB or RGBA)", 0},
    {"JASC-PAL\n0200\n", "p.txt:2: expected the JASC-PAL version '0100', got '0200'", 0},
    {"JASC-PAL\n0100\n2\n1 2 3\n", "p.txt:4: the JASC-PAL header gives 2 colours, the file holds 1",
     1},
    {"JASC-PAL\n0100\n1\n1 2 3\n4 5 6\n",
     "p.txt:5: more colours than the 1 the JASC-PAL header gives", 1},
    {"JASC-PAL\n0100\n1\n1 2 3 Red\n", "p.txt:4: expected 'R G B', got '1 2 3 Red'", 0},
    {"ff0000\nff00\n", "p.txt:2: expected a colour rrggbb, got 'ff00'", 1},
    {"; paint.net\nFFFF0000\n#FF0000\n", "p.txt:3: expected a colour AARRGGBB, got '#FF0000'", 1},
    {"! x11\n1 2 3 a\n1 2 b\n", "p.txt:3: expected 'R G B name', got '1 2 b'", 1},
    {"\xFF\xFE"
     "G\0I\0"s,
     "p.txt: is UTF-16 text (little-endian); save it as UTF-8", 0},
    {"G\0I\0M\0P\0"s, "p.txt: is UTF-16 text (little-endian, no byte-order mark); save it as UTF-8",
     0},
    {"\0G\0I\0M\0P"s, "p.txt: is UTF-16 text (big-endian, no byte-order mark); save it as UTF-8",
     0},
    {"\x89PNG\r\n\x1A\n"s, "p.txt: is a PNG image, not a palette", 0},
    {"PK\x03\x04rest"s, "p.txt: is a ZIP archive (a Krita .kpl palette is one), not a text palette",
     0},
    {"GIMP Palette\n1 2 3x Red\n", "p.txt:2: expected 'R G B name', got '1 2 3x Red'", 0},
    {"GIMP Palette\nRED #FF0000\n", "p.txt:2: expected 'R G B name', got 'RED #FF0000'", 0},
    {"A #000000\nB 1,2,3\n\nC\0D #000000\n"s,
     "p.txt:4: line holds a NUL byte: binary data, not a text palette", 2},
};

TEST(PaletteReader, BadLinesStopTheReadingWithFileAndLine) {
    for (const BadCase& c : kBadCases) {
        SCOPED_TRACE(c.bytes);
        const Read read = ReadAll(c.bytes);
        EXPECT_EQ(read.error, c.error);
        // Colours before the bad line are handed out and none after it, so a caller has to check
        // the error before relying on what it collected.
        EXPECT_EQ(static_cast<int>(read.entries.size()), c.entriesBefore);
    }
}

} // namespace
