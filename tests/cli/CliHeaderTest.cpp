// header: palettes in, the window program's header bytes out; bad input changes nothing.
#include "PaletteCommandTest.h"

#include "ColorCode.h"
#include "ColorTable.h"
#include "FileLinks.h"
#include "HeaderFile.h"
#include "ScratchDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

using Args = std::vector<std::string>;

// Gives palettes to the header command and compares the bytes that come out with those expected.
// PlainPalette and GimpPalette write the same colours in two forms, and the window program's own
// writer, WriteHeaderFile, supplies the bytes both must lead to. CliHeader passes a palette's text
// on to the Run of its base class, which also provides the palette's path, the scratch folder and
// the output path used in the checks. AfterLegend takes off the opening comment, so that the
// defines can be compared alone. The tests of refusals look at status, message and line number,
// and at the output file staying as it was.
struct Color {
    const char* name;
    unsigned r, g, b;
};

// The one fixture both programs write: the window program through its Save writer, the
// command line from a palette in each form.
const Color kShared[] = {
    {"RED", 255, 0, 0},
    {"NAVY", 0, 0, 128},
    {"Grey_50", 128, 128, 128},
    {"mixed", 18, 52, 86},
    {"dark0", 8, 4, 8},
    {"dark1", 9, 5, 9},
    {"near_white", 254, 254, 254},
    {"WHITE", 255, 255, 255},
};

// One line a colour, as in "NAVY 0,0,128". The comment on top makes the reader skip a line that is
// no colour.
std::string PlainPalette(const std::vector<Color>& colors) {
    std::string text = "// shared fixture\n";
    for (const Color& c : colors)
        text += std::string(c.name) + " " + std::to_string(c.r) + "," + std::to_string(c.g) + "," +
                std::to_string(c.b) + "\n";
    return text;
}

// The numbers come first, padded to three places, then a tab and the name, as in "  0   0 128",
// tab, "NAVY".
std::string GimpPalette(const std::vector<Color>& colors) {
    std::string text = "GIMP Palette\nName: shared\nColumns: 0\n#\n";
    char line[64];
    for (const Color& c : colors) {
        std::snprintf(line, sizeof line, "%3u %3u %3u\t", c.r, c.g, c.b);
        // The name is added as a string and not through snprintf, so its length is not bound by
        // the 64 bytes of line.
        text += line + std::string(c.name) + "\n";
    }
    return text;
}

class CliHeader : public PaletteCommandTest {
protected:
    // The name of the output file matters beyond its folder: a plain --guard makes COLORS_H from
    // it, which one of the refused palettes below runs into.
    CliHeader() : PaletteCommandTest("header", "colors.h") {}
    CliResult Header(const std::string& paletteBytes, Args extra) {
        return Run(paletteBytes, std::move(extra));
    }
};

TEST_F(CliHeader, BytesEqualTheWindowProgramsSaveOfTheSameEntries) {
    const std::vector<Color> colors(std::begin(kShared), std::end(kShared));
    CColorTable table;
    // The colour value has red in its lowest byte: NAVY, 0,0,128, becomes 0x800000. The order of
    // the Append calls is the order of the lines in the header.
    for (const Color& c : colors)
        table.Append(c.name, ColorToCode(c.r | (c.g << 8) | (c.b << 16)));
    const std::string saved = dir.File("saved.h");
    WriteHeaderFile(saved.c_str(), table);
    const std::string expected = ReadBytes(saved);
    // Makes sure there is something to compare with, as two empty files would be equal too. A line
    // takes 18 bytes besides the name: 8 for "#define ", 2 spaces, 6 for the code and 2 for CR LF.
    ASSERT_EQ(expected.size(),
              8 * 18 + std::string("REDNAVYGrey_50mixeddark0dark1near_whiteWHITE").size());

    // Each form goes the three ways a user has: from file to file, from file to standard output,
    // and from standard input to standard output. The bytes must be the same in each, so no
    // opening comment may appear with the default settings.
    for (const std::string& form : {PlainPalette(colors), GimpPalette(colors)}) {
        const CliResult toFile = Header(form, {"-o", output});
        EXPECT_EQ(toFile.status, 0) << toFile.err;
        EXPECT_EQ(ReadBytes(output), expected);
        const CliResult toStdout = Header(form, {});
        EXPECT_EQ(toStdout.out, expected);
        EXPECT_EQ(toStdout.err, "");
        // The same through standard input.
        EXPECT_EQ(RunCli({"header", "-"}, form).out, expected);
    }
}

// A header made other than the window program's way opens with a comment that says how: the
// lines after it, or the whole header when there is none.
std::string AfterLegend(const std::string& header, bool expectLegend) {
    // The comment's end together with the empty line after it, both in CR LF. The helper is
    // therefore for headers with that line end; the test of rgb332, which writes LF, cuts its
    // comment off by itself.
    const std::string end = " */\r\n\r\n";
    const bool hasLegend = header.rfind("/*\r\n * Colour codes for ", 0) == 0;
    // An opening comment that appears where none belongs is as much a failure as one that is
    // absent.
    EXPECT_EQ(hasLegend, expectLegend) << header;
    return hasLegend ? header.substr(header.find(end) + end.size()) : header;
}

TEST_F(CliHeader, GimpPaletteAsGimpWritesIt) {
    // With --rule shift the low bits are dropped, so a blue of 128 becomes 128 >> 3 = 16, or
    // 0x0010. The default rule gives 0x000F for it, which is why this header has to say how it was
    // made.
    const CliResult r = RunCli({"header", TINTORA_CLI_FIXTURES "/display.gpl", "--rule", "shift"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(AfterLegend(r.out, true), "#define BLACK  0x0000\r\n"
                                        "#define NAVY  0x0010\r\n"
                                        "#define DARKGREY  0x8410\r\n"
                                        "#define SILVER  0xC618\r\n"
                                        "#define ORANGE  0xFD20\r\n"
                                        "#define WHITE  0xFFFF\r\n");
}

TEST_F(CliHeader, NoLimitOnTheNumberOfEntries) {
    std::string paletteBytes, expected;
    for (int i = 0; i < 5000; ++i) {
        // The value starts again after 256 entries while the names go on counting, so many names
        // share a colour. That is allowed; only a name given twice is refused.
        const unsigned v = static_cast<unsigned>(i) % 256;
        paletteBytes += "C" + std::to_string(i) + " 0,0," + std::to_string(v) + "\n";
        // The lines are taken from the window program's FormatHeaderLine as they are, with nothing
        // added; --eol lf makes the command's line ends agree with them.
        expected +=
            std::string(FormatHeaderLine(("C" + std::to_string(i)).c_str(), ColorToCode(v << 16)));
    }
    const CliResult r = Header(paletteBytes, {"--eol", "lf", "-o", output});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(ReadBytes(output), expected);
}

// Options that change the codes, the rule, --bgr and --swap, call for the opening comment. A
// prefix, a guard, comments on the lines or the line end do not, nor does naming the default rule
// and format.
struct OptionCase {
    Args args;
    std::string out; // after the opening comment
    bool legend;     // the rule or order is not the window program's
};

TEST_F(CliHeader, Options) {
    const std::string twoColors = "RED #FF0000\nNAVY 0,0,128\n";
    // The codes can be followed by hand. The blue of NAVY, 128 of 255, is 15.6 of 31: floor gives
    // 15, 0x000F; round and shift give 16. With round, --bgr and --swap, RED goes to the low five
    // bits, 0x001F, and its bytes change places to 0x1F00; NAVY goes to the top, 0x8000, and
    // becomes 0x0080.
    const OptionCase cases[] = {
        {{"--rule", "shift"}, "#define RED  0xF800\r\n#define NAVY  0x0010\r\n", true},
        {{"--rule", "round", "--bgr", "--swap"},
         "#define RED  0x1F00\r\n#define NAVY  0x0080\r\n",
         true},
        {{"--swap"}, "#define RED  0x00F8\r\n#define NAVY  0x0F00\r\n", true},
        {{"--prefix", "LCD_", "--eol", "lf"},
         "#define LCD_RED  0xF800\n#define LCD_NAVY  0x000F\n",
         false},
        {{"--comment"},
         "#define RED  0xF800 /* 255, 0, 0 */\r\n#define NAVY  0x000F /* 0, 0, 128 */\r\n",
         false},
        {{"--guard=MY_COLORS", "--eol=lf"},
         "#ifndef MY_COLORS\n#define MY_COLORS\n\n#define RED  0xF800\n#define NAVY  "
         "0x000F\n\n#endif /* MY_COLORS */\n",
         false},
        {{"--eol", "crlf"}, "#define RED  0xF800\r\n#define NAVY  0x000F\r\n", false},
        {{"--rule", "floor", "--format", "rgb565"},
         "#define RED  0xF800\r\n#define NAVY  0x000F\r\n",
         false},
    };
    for (const OptionCase& c : cases) {
        const CliResult r = Header(twoColors, c.args);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(AfterLegend(r.out, c.legend), c.out) << c.args[0];
    }
}

// A header of another format says in words what its codes hold, then gives them in the
// format's width and type.
TEST_F(CliHeader, AnotherFormatOpensWithWhatItHolds) {
    const CliResult r =
        Header("RED #FF0000\nGREY 128,128,128\n", {"--format", "rgb332", "--rule", "shift",
                                                   "--style", "const", "--bgr", "--eol", "lf"});
    EXPECT_EQ(r.status, 0) << r.err;
    // Each sentence is looked for by itself, so their order and the lines between them may change
    // without breaking the test.
    for (const char* said :
         {"rgb332 pixels, made by tintora-cli from palette.txt.",
          "Format rgb332: 8-bit values, bits 7-6 blue, 5-3 green, 2-0 red.", "Rule: shift",
          "Channel order: blue, green, red from the top (BGR), reversed by --bgr.",
          "Bytes: one a value.", "Numbers: hexadecimal."})
        EXPECT_NE(r.out.find(said), std::string::npos) << said << "\n" << r.out;
    // The 5 is the length of the text searched for, so the comparison starts right after the empty
    // line. RED is 255 >> 5 = 7 in the low bits, 0x07. GREY has 128 >> 6 = 2 for blue, and 128 >>
    // 5 = 4 for green and for red: 0x80 + 0x20 + 0x04 = 0xA4.
    EXPECT_EQ(r.out.substr(r.out.find(" */\n\n") + 5),
              "#include <stdint.h>\n\nstatic const uint8_t RED = 0x07;\n"
              "static const uint8_t GREY = 0xA4;\n");
}

#ifndef _WIN32
// A file name is the one outside text in the opening comment: it can neither end the comment
// nor bring control bytes into it.
TEST_F(CliHeader, TheFileNameInTheCommentStaysInIt) {
    // A line break followed by a directive, and an escape sequence for a terminal. Windows does
    // not allow such characters in file names, hence the condition around the test.
    const std::string hostile = dir.File("a\n#error x \x1B[2J.txt");
    WriteBytes(hostile, "RED #FF0000\n");
    const CliResult r = RunCli({"header", hostile, "--format", "rgb888", "--eol", "lf"});
    EXPECT_EQ(r.status, 0) << r.err;
    // The line break must appear as a backslash and an n, and the escape byte as the four
    // characters \x1B. The two checks below make sure that the raw bytes are not there as well.
    EXPECT_NE(r.out.find("from a\\n#error x \\x1B[2J.txt."), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find('\x1B'), std::string::npos);
    EXPECT_EQ(r.out.find("\n#error"), std::string::npos);
}
#endif

// Colours that a format with fewer levels makes one code are named, once for each colour
// against the first with its code; the same colour under two names is no news.
TEST_F(CliHeader, ColorsThatBecomeOneCodeAreWarned) {
    const CliResult r = Header("BLACK #000000\nNIGHT #101010\nJET #000000\nWHITE #FFFFFF\n"
                               "SNOW #F0F0F0\nCOAL #202020\n",
                               {"--format", "grey1", "--rule", "round"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, palette +
                         ":2: warning: 'NIGHT' and 'BLACK' (line 1) are different colours with "
                         "one code, 0x00" +
                         kNl + palette +
                         ":5: warning: 'SNOW' and 'WHITE' (line 4) are different colours with one "
                         "code, 0x01" +
                         kNl + palette +
                         ":6: warning: 'COAL' and 'BLACK' (line 1) are different colours with one "
                         "code, 0x00" +
                         kNl);
}

// A palette's alpha goes into formats that have alpha; the others say once that it is lost.
TEST_F(CliHeader, PaletteAlpha) {
    // The Channels line adds a fourth number, the alpha: 0 for CLEAR_RED and 255 for BLUE.
    const std::string rgba = "GIMP Palette\nChannels: RGBA\n255 0 0 0\tCLEAR_RED\n"
                             "0 0 255 255\tBLUE\n";
    const CliResult argb = Header(rgba, {"--format", "argb4444", "--eol", "lf"});
    EXPECT_EQ(argb.status, 0) << argb.err;
    EXPECT_EQ(argb.err, "");
    // Alpha takes the top four bits: CLEAR_RED is 0 for alpha and F for red, 0x0F00, and BLUE is F
    // for alpha and F for blue, 0xF00F. The text is searched for and not compared whole because
    // the opening comment stands before it.
    EXPECT_NE(argb.out.find("#define CLEAR_RED  0x0F00\n#define BLUE  0xF00F\n"), std::string::npos)
        << argb.out;

    const CliResult rgb = Header(rgba, {});
    EXPECT_EQ(rgb.status, 0) << rgb.err;
    EXPECT_EQ(rgb.out, "#define CLEAR_RED  0xF800\r\n#define BLUE  0x001F\r\n");
    EXPECT_EQ(rgb.err, palette +
                           ":3: warning: alpha 0 ignored: the codes have no alpha (said once for "
                           "the palette)" +
                           kNl);
}

TEST_F(CliHeader, SanitizedNamesAndAGuardFromTheFileName) {
    // The guard is made from this name: letters become capitals, and the hyphen and the dot become
    // underscores.
    const std::string out = dir.File("lcd-colors.h");
    // A space becomes an underscore. A name that begins with a digit needs something in front of
    // it, so '2nd navy' gets COLOR_. Each change is said in a warning with its line, since code
    // that uses the header must use the new names.
    const CliResult r = Header("GIMP Palette\n255 0 0\tdark red\n0 0 128\t2nd navy\n",
                               {"--sanitize", "--guard", "-o", out});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(ReadBytes(out), "#ifndef LCD_COLORS_H\r\n#define LCD_COLORS_H\r\n\r\n"
                              "#define DARK_RED  0xF800\r\n#define COLOR_2ND_NAVY  0x000F\r\n\r\n"
                              "#endif /* LCD_COLORS_H */\r\n");
    EXPECT_EQ(r.err,
              palette + ":2: warning: 'dark red' is not a C identifier; written as DARK_RED" + kNl +
                  palette +
                  ":3: warning: '2nd navy' is not a C identifier; written as COLOR_2ND_NAVY" + kNl);
}

struct BadInput {
    std::string palette;
    Args args;
    std::string message; // after "palette.txt:"
};

// Every case fails at its line, exits with 1, and leaves the output file as it was (or absent).
TEST_F(CliHeader, BadInputChangesNothing) {
    const BadInput cases[] = {
        {"RED #FF0000\nNAVY\n", {}, "2: expected 'NAME COLOUR', got 'NAVY'"},
        {"RED #FF00000\n",
         {},
         "1: '#FF00000' is not a colour (#RRGGBB, RRGGBB, 0xRRGGBB or R,G,B)"},
        {"RED 255,0,0\nBAD 0,256,0\n", {}, "2: channel value 256 is above 255"},
        {"GIMP Palette\n255 0 0\tRed\n0 300 0\tGreen\n", {}, "3: channel value 300 is above 255"},
        {"GIMP Palette\n255 0 0\tdark red\n",
         {},
         "2: 'dark red' is not a C identifier (--sanitize makes one)"},
        {"1st #000000\n", {}, "1: '1st' is not a C identifier (--sanitize makes one)"},
        {"RED #FF0000\n// again\nRED #FE0000\n",
         {},
         "3: 'RED' given twice (first on line 1; --sanitize numbers it)"},
        {"GIMP Palette\n1 2 3\n", {}, "2: colour without a name (--sanitize names it COLOR_0)"},
        {"int 1,2,3\n", {}, "1: 'int' is a keyword (--sanitize renames it)"},
        {"NULL 1,2,3\n", {}, "1: 'NULL' is a name of the C library (--sanitize renames it)"},
        {"_dark 1,2,3\n",
         {},
         "1: '_dark' is reserved in C and C++ (a leading '_' or '__') (--sanitize renames it)"},
        {"GIMP Palette\n1 2 3 x\x1B]0;owned\x07\n",
         {},
         "2: 'x\\x1B]0;owned\\x07' is not a C identifier (--sanitize makes one)"},
        {"COLORS_H 1,2,3\n",
         {"--guard"},
         "1: 'COLORS_H' is the include guard (--sanitize numbers it)"},
    };
    // What the output file holds before the run. It differs from what the palettes below would
    // give, so a rewritten file could not pass for the old one.
    const std::string old = "#define OLD  0x1234\r\n";
    for (const BadInput& c : cases) {
        SCOPED_TRACE(c.message);
        // To standard output, as 'header p.txt > colors.h' does: not a byte of a half header.
        if (c.args.empty()) {
            const CliResult r = Header(c.palette, {});
            EXPECT_EQ(r.status, 1);
            EXPECT_EQ(r.out, "");
            EXPECT_EQ(r.err, palette + ":" + c.message + kNl);
        }
        // The same palette once more with an output file, which must still hold the old text after
        // the refusal.
        ExpectRefusedWithFileKept(c.palette, c.args, c.message, old);
    }
}

TEST_F(CliHeader, BadInputOnStandardInputIsReportedAsStdin) {
    // The two lines are equal down to the colour, and the name still counts as given twice. With
    // no path to show, the message has <stdin> in its place.
    const CliResult r = RunCli({"header", "-"}, "RED #FF0000\nRED #FF0000\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "<stdin>:2: 'RED' given twice (first on line 1; --sanitize numbers it)" + kNl);
}

TEST_F(CliHeader, FilesThatCannotBeReadOrWritten) {
    const CliResult missing = RunCli({"header", dir.File("none.gpl"), "-o", output});
    EXPECT_EQ(missing.status, 1);
    // Compared as far as the colon only, because the reason after it comes from the system and
    // differs between platforms.
    EXPECT_EQ(missing.err.rfind("tintora-cli: cannot read '" + dir.File("none.gpl") + "': ", 0), 0u)
        << missing.err;
    // A run that fails on its input must not leave an empty header behind.
    EXPECT_FALSE(FileExists(output));

    // The folder is not made beforehand, and the command is expected to refuse and not to create
    // it.
    const std::string inMissingFolder = dir.File("no-such-folder") + "/colors.h";
    const CliResult unwritable = Header("RED #FF0000\n", {"-o", inMissingFolder});
    EXPECT_EQ(unwritable.status, 1);
    EXPECT_EQ(unwritable.err.rfind(
                  "tintora-cli: cannot write '" + inMissingFolder +
                      "': the path is invalid or its folder does not exist (system error ",
                  0),
              0u)
        << unwritable.err;

    // A name that would reprogram the terminal is shown escaped.
    const std::string hostile = dir.File("no-\x1B]0;owned\x07-folder") + "/colors.h";
    const CliResult escaped = Header("RED #FF0000\n", {"-o", hostile});
    EXPECT_EQ(escaped.status, 1);
    EXPECT_EQ(escaped.err.rfind("tintora-cli: cannot write '" +
                                    dir.File("no-\\x1B]0;owned\\x07-folder") + "/colors.h': ",
                                0),
              0u)
        << escaped.err;
}

// A header kept in one place and linked into a firmware tree: the file is made new, the link
// stays and leads to it.
TEST_F(CliHeader, OutputThroughALinkReachesItsFile) {
    MakeFolder(dir.File("shared"));
    const std::string kept = PathIn(dir.File("shared"), "colors.h");
    WriteBytes(kept, "old\r\n");
    // A relative target is looked up from the folder in which the link lies, so it leads to the
    // file in shared.
    const std::string why = MakeSymbolicLink("shared/colors.h", output);
    // Not every system or account may create links. The helper then returns the reason, and the
    // test is skipped instead of failing.
    if (!why.empty())
        GTEST_SKIP() << why;
    const CliResult r = Header("RED #FF0000\n", {"-o", output});
    EXPECT_EQ(r.status, 0) << r.err;
    // Had the link itself been replaced by a plain file, this one would still hold "old".
    EXPECT_EQ(ReadBytes(kept), "#define RED  0xF800\r\n");
    EXPECT_EQ(ReadBytes(output), "#define RED  0xF800\r\n");
    // Nothing else may stay in the folder, such as a temporary file used while writing.
    EXPECT_EQ(NamesIn(dir.File("shared")), std::vector<std::string>{"colors.h"});
}

// Arguments and paths reach the file system unchanged, whatever their characters.
TEST_F(CliHeader, PathsOutsideAscii) {
    // The literal is split before the d because a hexadecimal escape takes as many digits as
    // follow: \xB3 directly before a d would be read as one longer number.
    const std::string folder = dir.File("\xC5\x81\xC3\xB3"
                                        "d\xC5\xBA \xE6\x9D\xB1\xE4\xBA\xAC"); // "Łódź 東京"
    MakeFolder(folder);
    // Both the palette and the header lie in this folder, so the name has to survive on reading as
    // well as on writing.
    const std::string source = folder + "/farben.gpl", target = folder + "/farben.h";
    WriteBytes(source, "GIMP Palette\n255 0 0\tRED\n");
    const CliResult r = RunCli({"header", source, "-o", target});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(ReadBytes(target), "#define RED  0xF800\r\n");
}

#ifdef _WIN32
TEST_F(CliHeader, WindowsPathsWithBackslashesAndDriveLetters) {
    // These two lines make sure the path has the form the test is about, a drive letter with a
    // colon and backslashes; without them it could pass on a path that shows nothing.
    ASSERT_NE(output.find('\\'), std::string::npos);
    ASSERT_EQ(output[1], ':');
    // The long form of -o, joined by an equals sign: the value after it, with its colon and
    // backslashes, must arrive whole.
    const CliResult r = Header("RED #FF0000\n", {"--output=" + output});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(ReadBytes(output), "#define RED  0xF800\r\n");
}
#endif

} // namespace
