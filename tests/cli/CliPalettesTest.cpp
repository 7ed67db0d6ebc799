// header on palettes as people have them: repairs said as warnings, messages a terminal can
// show, --check for CI.
#include "RunCli.h"

#include "ColorCode.h"
#include "HeaderFile.h"
#include "ScratchDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Args = std::vector<std::string>;
using namespace std::string_literals;

const std::string kDebian = TINTORA_CLI_FIXTURES "/debian/";

// The code comes from the program's own ColorToCode, with red in the low byte and blue in the
// third, so tests built on this check names, order and layout but not the colour arithmetic. The
// line ends in a bare LF, as the --eol lf case shows.
std::string Line(const char* name, unsigned r, unsigned g, unsigned b) {
    return std::string(FormatHeaderLine(name, ColorToCode(r | (g << 8) | (b << 16))));
}

// Takes text with LF endings only: a "\r\n" already there would come out as "\r\r\n".
std::string Crlf(const std::string& text) {
    std::string out;
    for (char c : text)
        out += c == '\n' ? "\r\n" : std::string(1, c);
    return out;
}

TEST(CliPalettes, NamesGivenTwiceAndNamelessColorsRepairedWithSanitize) {
    const std::string blues = kDebian + "Blues.gpl";
    const CliResult refused = RunCli({"header", blues});
    EXPECT_EQ(refused.status, 1);
    // Equality holds the refusal to this one message, though the lines after it have no names
    // either.
    EXPECT_EQ(refused.err,
              blues + ":7: 'grey0' given twice (first on line 6; --sanitize numbers it)" + kNl);

    const CliResult r = RunCli({"header", blues, "--sanitize", "--eol", "lf"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, Line("GREY0", 0, 0, 0) + Line("GREY0_2", 0, 0, 0) + Line("COLOR_2", 0, 0, 4) +
                         Line("COLOR_3", 0, 0, 12) + Line("COLOR_4", 0, 0, 16) +
                         Line("COLOR_5", 0, 0, 24));
    const std::string w = blues + ":";
    // Five-bit blue is floor(b * 31 / 255): 4 gives 0, 12 and 16 both give 1, 24 gives 2. So
    // COLOR_2 meets GREY0 and COLOR_4 meets COLOR_3, while COLOR_5 stands alone. GREY0_2 draws no
    // such warning, being the same colour as GREY0. Warnings follow the palette's lines, a rename
    // before the clash that quotes the new name.
    EXPECT_EQ(r.err, w + "7: warning: 'GREY0' given twice (first on line 6); written as GREY0_2" +
                         kNl + w + "8: warning: colour without a name; written as COLOR_2" + kNl +
                         // Blues close to black share the floor rule's lowest codes.
                         w +
                         "8: warning: 'COLOR_2' and 'GREY0' (line 6) are different colours with "
                         "one code, 0x0000" +
                         kNl + w + "9: warning: colour without a name; written as COLOR_3" + kNl +
                         w + "10: warning: colour without a name; written as COLOR_4" + kNl + w +
                         "10: warning: 'COLOR_4' and 'COLOR_3' (line 9) are different colours "
                         "with one code, 0x0001" +
                         kNl + w + "11: warning: colour without a name; written as COLOR_5" + kNl);
}

TEST(CliPalettes, ReservedAndLibraryNamesRepairedUnderThePrefix) {
    const std::string gnome = kDebian + "Gnome_Palette.gpl";
    const CliResult refused = RunCli({"header", gnome, "--prefix", "UI_"});
    // The name is judged with its prefix already joined on, and the message quotes it that way.
    EXPECT_EQ(refused.err,
              gnome + ":6: 'UI_Basic 3D hilight' is not a C identifier (--sanitize makes one)" +
                  kNl);
    const CliResult r = RunCli({"header", gnome, "--prefix", "UI_", "--sanitize"});
    EXPECT_EQ(r.status, 0) << r.err;
    // The two spaces after a name pin its end, so UI_NONE_ cannot be satisfied by UI_NONE_2. A
    // repeat of UI_NONE_ takes its number without a second underscore, since a "__" would make the
    // name reserved again.
    for (const char* macro :
         {"#define UI_BASIC_3D_HILIGHT  ", "#define UI_NONE_  0x0000", "#define UI_NONE_2  0x0000",
          "#define UI_NONE_4  0x0000", "#define UI_EVO_CONTACTS  "})
        EXPECT_NE(r.out.find(macro), std::string::npos) << macro;
    EXPECT_NE(
        r.err.find(gnome +
                   ":15: warning: 'UI___NONE__' is reserved in C and C++ (a leading '_' or '__'); "
                   "written as UI_NONE_" +
                   kNl),
        std::string::npos)
        << r.err;

    const std::string rgb = kDebian + "rgb.txt";
    const CliResult x11 = RunCli({"header", rgb, "--sanitize"});
    EXPECT_EQ(x11.status, 0);
    // Two names that differ by a space stay two macros with one code. No --eol is given here, and
    // the lines end in CRLF.
    EXPECT_NE(x11.out.find("#define GHOST_WHITE  0xF7BF\r\n#define GHOSTWHITE  0xF7BF\r\n"),
              std::string::npos);
    EXPECT_NE(x11.out.find("#define TAN  "), std::string::npos);
    EXPECT_EQ(RunCli({"header", rgb, "--prefix", "X_"}).err,
              rgb + ":3: 'X_ghost white' is not a C identifier (--sanitize makes one)" + kNl);
}

// Forms without names convert as they are, named after their position.
TEST(CliPalettes, FormsWithoutNamesNeedNoOption) {
    ScratchDir dir;
    const struct {
        const char* file;
        // Every case holds the same red and navy, so one expected text serves all. In paint.txt
        // the alpha comes first: FFFF0000 is alpha FF, then red FF0000.
        std::string bytes;
    } cases[] = {
        {"lospec.hex", "ff0000\r\n000080\r\n"},
        {"jasc.pal", "JASC-PAL\r\n0100\r\n2\r\n255 0 0\r\n0 0 128\r\n"},
        {"paint.txt", "; paint.net Palette File\r\n; Colors: 2\r\nFFFF0000\r\nFF000080\r\n"},
    };
    for (const auto& c : cases) {
        const std::string path = dir.File(c.file);
        WriteBytes(path, c.bytes);
        const CliResult r = RunCli({"header", path, "--prefix", "PAL_"});
        EXPECT_EQ(r.status, 0) << c.file;
        // Empty stderr matters here: names made from positions are no repair in these forms, so
        // they bring no warning and need no --sanitize.
        EXPECT_EQ(r.err, "") << c.file;
        EXPECT_EQ(r.out, Crlf(Line("PAL_COLOR_0", 255, 0, 0) + Line("PAL_COLOR_1", 0, 0, 128)))
            << c.file;
    }
}

TEST(CliPalettes, MessagesATerminalCanShow) {
    ScratchDir dir;
    const std::string p = dir.File("p.txt");
    const std::string longLine = "A " + std::string(100000, 'x');
    const struct {
        // Cases with NUL bytes need the s suffix; a plain literal would end at its first NUL.
        std::string bytes;
        Args extra;
        int status;
        std::string err; // after "p.txt"
    } cases[] = {
        {"RED #FF0000\x1B[2J\n",
         {},
         1,
         ":1: '#FF0000\\x1B[2J' is not a colour (#RRGGBB, RRGGBB, 0xRRGGBB or R,G,B)"},
        {longLine + "\n",
         {},
         1,
         ":1: '" + std::string(40, 'x') +
             "...' is not a colour (#RRGGBB, RRGGBB, 0xRRGGBB or R,G,B)"},
        {"RED #FF0000\rNAVY #000080\rBAD\r", {}, 1, ":3: expected 'NAME COLOUR', got 'BAD'"},
        {"\xFF\xFE"
         "G\0I\0M\0P\0"s,
         {},
         1,
         ": is UTF-16 text (little-endian); save it as UTF-8"},
        {"\x89PNG\r\n\x1A\n\0\0"s, {}, 1, ": is a PNG image, not a palette"},
        {"GIMP Palette\nName: empty\n",
         {},
         0,
         ": warning: no colours in the palette; the header holds none"},
        {"", {}, 0, ": warning: no colours in the palette; the header holds none"},
        {"GIMP Palette\nChannels: RGBA\n255 0 0 128 Red\n",
         {},
         0,
         ":3: warning: alpha 128 ignored: the codes have no alpha (said once for the palette)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.err);
        WriteBytes(p, c.bytes);
        Args args{"header", p};
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        const CliResult r = RunCli(args);
        EXPECT_EQ(r.status, c.status);
        // The shortened message also gives the length of what was cut, which the table leaves out,
        // so it is checked in pieces. The 45 characters are ":1: '" (5) and the 40 x's kept; the
        // size limit proves the rest of the 100000 is not printed.
        if (c.err.find("...") != std::string::npos) {
            EXPECT_EQ(r.err.substr(0, p.size() + 45), p + c.err.substr(0, 45));
            EXPECT_NE(r.err.find(" (100000 bytes)' is not a colour"), std::string::npos);
            EXPECT_LT(r.err.size(), p.size() + 200);
        } else {
            EXPECT_EQ(r.err, p + c.err + kNl);
        }
    }
}

// Missing, a folder: one format, with the system's reason.
TEST(CliPalettes, UnreadableInputsAndAFolderAsOutput) {
    ScratchDir dir;
    const std::string missing = dir.File("none.gpl"), folder = dir.File("sub");
    MakeFolder(folder);
    for (const std::string& path : {missing, folder}) {
        const CliResult r = RunCli({"header", path});
        EXPECT_EQ(r.status, 1);
        // Only the start is fixed, as the system's wording varies; the size check below asks for
        // more than five characters of reason after it.
        const std::string start = "tintora-cli: cannot read '" + path + "': ";
        EXPECT_EQ(r.err.substr(0, start.size()), start);
        EXPECT_GT(r.err.size(), start.size() + kNl.size() + 5) << r.err;
    }
    const std::string palette = dir.File("p.txt");
    // A valid palette, so that the failure can only come from the output path.
    WriteBytes(palette, "RED #FF0000\n");
    const CliResult onFolder = RunCli({"header", palette, "-o", folder});
    EXPECT_EQ(onFolder.status, 1);
    EXPECT_EQ(onFolder.err.find("tintora-cli: cannot write '"), 0u) << onFolder.err;
    EXPECT_NE(onFolder.err.find("': it is a folder (system error "), std::string::npos)
        << onFolder.err;
}

TEST(CliPalettes, CheckComparesAndWritesNothing) {
    ScratchDir dir;
    const std::string palette = dir.File("p.gpl"), header = dir.File("colors.h");
    WriteBytes(palette, "GIMP Palette\n255 0 0\tRED\n0 0 128\tNAVY\n");
    const Args check{"header", palette, "--guard", "--style", "const", "--check", "-o", header};

    const CliResult missing = RunCli(check);
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err,
              "tintora-cli: '" + header + "' is missing (run without --check to write it)" + kNl);
    EXPECT_FALSE(FileExists(header));

    Args write = check;
    // Drops "--check", the sixth argument, leaving all others equal so that both runs ask for the
    // same content. An argument put before it in the list would shift this index.
    write.erase(write.begin() + 5);
    // ASSERT, because everything below compares against the header this run writes.
    ASSERT_EQ(RunCli(write).status, 0);
    const std::string written = ReadBytes(header);
    const CliResult same = RunCli(check);
    EXPECT_EQ(same.status, 0);
    EXPECT_EQ(same.err + same.out, "");

    WriteBytes(palette, "GIMP Palette\n255 0 0\tRED\n0 0 255\tNAVY\n");
    const CliResult differs = RunCli(check);
    EXPECT_EQ(differs.status, 1);
    EXPECT_EQ(differs.err, "tintora-cli: '" + header +
                               "' differs from what would be written, from line 7 on" + kNl);
    EXPECT_EQ(ReadBytes(header), written);
    // The exact list shows that no temporary file stays behind in the folder.
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"colors.h", "p.gpl"}));

    // A palette that cannot be converted is reported as such, with no word on the header
    // differing.
    WriteBytes(palette, "GIMP Palette\n255 0 0\tdark red\n");
    const CliResult bad = RunCli(check);
    EXPECT_EQ(bad.status, 1);
    EXPECT_EQ(bad.err,
              palette + ":2: 'dark red' is not a C identifier (--sanitize makes one)" + kNl);
    EXPECT_EQ(ReadBytes(header), written);
}

} // namespace
