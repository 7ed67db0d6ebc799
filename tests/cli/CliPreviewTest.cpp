// preview: a sheet for any names, written whole or not at all; --color on code and decode.
// What the sheet looks like drawn is checked by preview-renders.
#include "PaletteCommandTest.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

using Args = std::vector<std::string>;

// Steps on by one character after a match, not by the length of what was found, so overlapping
// matches count: "aa" is found twice in "aaa". The callers' texts cannot overlap themselves.
std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t pos = text.find(what); pos != std::string::npos;
         pos = text.find(what, pos + 1))
        ++n;
    return n;
}

// The base class gets the command and the name of its output file, and supplies the paths and the
// runs that the tests use. Preview only gives Run a name that reads well here.
class CliPreview : public PaletteCommandTest {
protected:
    CliPreview() : PaletteCommandTest("preview", "sheet.svg") {}
    CliResult Preview(const std::string& paletteBytes, Args extra) {
        return Run(paletteBytes, std::move(extra));
    }
};

TEST_F(CliPreview, AnyNameGoesOnTheSheetTheSameEverywhereItIsWritten) {
    // Names a header refuses without --sanitize: the sheet is for people, not compilers.
    const std::string bytes = "dark red 200,0,0\nint #000080\ndark red 200,0,0\n_x 1,2,3\n";
    const CliResult toStdout = Preview(bytes, {});
    EXPECT_EQ(toStdout.status, 0) << toStdout.err;
    EXPECT_EQ(toStdout.err, "");
    // Four lines give four entries: the second "dark red" is neither merged with the first nor
    // refused, though name and colour are the same.
    EXPECT_EQ(Count(toStdout.out, "class=\"given\""), 4u);
    EXPECT_EQ(Count(toStdout.out, ">dark red</text>"), 2u);
    // rfind with position 0 can match only at the start, so this asks whether the sheet begins
    // with the text, without searching the rest.
    EXPECT_EQ(toStdout.out.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg ", 0), 0u);
    // The sheet has bare line feeds on any system, while messages on standard error end in kNl.
    EXPECT_EQ(toStdout.out.find('\r'), std::string::npos);

    const CliResult toFile = Preview(bytes, {"-o", output});
    EXPECT_EQ(toFile.status, 0) << toFile.err;
    EXPECT_EQ(toFile.out, "");
    // Compared byte by byte, so a line end translated on the way to the file, or a title that
    // depended on the destination, would fail.
    EXPECT_EQ(ReadBytes(output), toStdout.out);
    // From standard input only the title differs: the file's name is not known.
    const CliResult fromStdin = RunCli({"preview", "-"}, bytes);
    EXPECT_EQ(fromStdin.status, 0) << fromStdin.err;
    EXPECT_NE(fromStdin.out.find("<title>standard input</title>"), std::string::npos);
    EXPECT_EQ(Count(fromStdin.out, "class=\"shown\""), 4u);
}

TEST_F(CliPreview, AnEmptyPaletteMakesAnEmptySheetAndAWarning) {
    const CliResult r = Preview("# nothing yet\n", {});
    // An empty palette is no error: the sheet is still written, down to its closing tag, and the
    // warning goes to standard error, where it cannot spoil the SVG.
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, palette + ": warning: no colours in the palette; the sheet shows none" + kNl);
    EXPECT_EQ(Count(r.out, "class=\"given\""), 0u);
    EXPECT_NE(r.out.find("</svg>\n"), std::string::npos);
}

// The palette is a std::string and not a C string because one case holds a NUL byte, at which a C
// string would end.
struct BadInput {
    std::string palette;
    std::string message; // after "palette.txt:"
};

// Every case fails at its line with nothing on standard output, and leaves the output file as
// it was (or absent).
TEST_F(CliPreview, BadInputChangesNothing) {
    const BadInput cases[] = {
        {"RED #FF0000\nNAVY\n", "2: expected 'NAME COLOUR', got 'NAVY'"},
        {"RED 255,0,0\nBAD 0,256,0\n", "2: channel value 256 is above 255"},
        {"GIMP Palette\n255 0 0\tRed\n0 300 0\tGreen\n", "3: channel value 300 is above 255"},
        {"GIMP Palette\nChannels: CMYK\n", "2: channels 'CMYK' (RGB or RGBA)"},
        {"JASC-PAL\n0100\n2\n0 0 0\n", "4: the JASC-PAL header gives 2 colours, the file holds 1"},
        {std::string("RED #FF0000\nNUL\0 #000000\n", 26),
         "2: line holds a NUL byte: binary data, not a text palette"},
    };
    const std::string old = "<svg>old</svg>\n";
    for (const BadInput& c : cases) {
        SCOPED_TRACE(c.message);
        // The first run has no -o and shows that nothing reaches standard output before the error
        // is found; the helper below then covers an output file that already holds old.
        const CliResult r = Preview(c.palette, {});
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, "");
        // An error in the palette begins with its path and line, without the program's name;
        // errors about a whole file, as in the next test, begin with "tintora-cli: ".
        EXPECT_EQ(r.err, palette + ":" + c.message + kNl);
        ExpectRefusedWithFileKept(c.palette, {}, c.message, old);
    }
}

TEST_F(CliPreview, FilesThatCannotBeReadOrWritten) {
    const CliResult missing = RunCli({"preview", dir.File("none.gpl"), "-o", output});
    EXPECT_EQ(missing.status, 1);
    // Only the start is compared, since the reason after the colon is the system's and its wording
    // varies.
    EXPECT_EQ(missing.err.rfind("tintora-cli: cannot read '" + dir.File("none.gpl") + "': ", 0), 0u)
        << missing.err;
    EXPECT_FALSE(FileExists(output));

    // The palette is valid and the folder is absent, so the failure comes from writing alone. The
    // sheet must not turn up on standard output instead.
    const std::string inMissingFolder = dir.File("no-such-folder") + "/sheet.svg";
    const CliResult unwritable = Preview("RED #FF0000\n", {"-o", inMissingFolder});
    EXPECT_EQ(unwritable.status, 1);
    EXPECT_EQ(unwritable.out, "");
    EXPECT_EQ(unwritable.err.rfind("tintora-cli: cannot write '" + inMissingFolder + "': ", 0), 0u)
        << unwritable.err;
}

// Needs no fixture, as the palettes named here are not written by the test: status 2 and a message
// about the options, not about reading a.gpl, show that the command line is checked before a file
// is opened.
TEST(CliPreviewUsage, OptionsThatDoNotGoWithTheCommand) {
    const struct {
        Args args;
        const char* message;
    } cases[] = {
        {{"preview"}, "tintora-cli: preview: no PALETTE given"},
        {{"preview", "a.gpl", "b.gpl"}, "tintora-cli: preview: one PALETTE only"},
        {{"preview", "a.gpl", "--decimal"},
         "tintora-cli: option '--decimal' does not go with 'preview'"},
        {{"preview", "a.gpl", "--color=always"},
         "tintora-cli: option '--color' does not go with 'preview'"},
        {{"header", "a.gpl", "--color=never"},
         "tintora-cli: option '--color' does not go with 'header'"},
        {{"preview", "a.gpl", "--format", "rgb332", "--swap"},
         "tintora-cli: --swap exchanges the two bytes of a 16-bit code; rgb332 codes have 8 bits"},
        {{"code", "--color=sometimes", "#000000"},
         "tintora-cli: --color takes auto, always or never, not 'sometimes'"},
    };
    for (const auto& c : cases) {
        const CliResult r = RunCli(c.args);
        EXPECT_EQ(r.status, 2) << c.message;
        EXPECT_EQ(r.out, "");
        // The whole of standard error is compared: one message and the hint, nothing more. A
        // second complaint about the same command line would fail.
        EXPECT_EQ(r.err, c.message + kNl + "Try 'tintora-cli --help' for more information." + kNl);
    }
}

// "\x1b[48;2;R;G;Bm  \x1b[0m" for "#RRGGBB ..." as decode prints it.
std::string SwatchOfDecoded(const std::string& decodedLine) {
    // Skips the '#' and takes six hex digits: "#FF8000 ..." gives 255;128;0. The line must begin
    // with the colour, so it has to come from a decode without swatches.
    const unsigned long rgb = std::strtoul(decodedLine.substr(1, 6).c_str(), nullptr, 16);
    return "\x1b[48;2;" + std::to_string(rgb >> 16) + ";" + std::to_string((rgb >> 8) & 0xFF) +
           ";" + std::to_string(rgb & 0xFF) + "m  \x1b[0m";
}

// Not a terminal here: swatches only when asked for, and then around the same text.
TEST(CliColor, AlwaysPutsTheGivenAndTheDecodedColourBeforeTheCode) {
    const struct {
        Args options;
        const char* color;
        const char* given; // the colour's swatch
    } cases[] = {
        {{}, "#808080", "\x1b[48;2;128;128;128m  \x1b[0m"},
        {{"--format", "rgb332", "--rule", "shift"}, "255,128,0", "\x1b[48;2;255;128;0m  \x1b[0m"},
        {{"--format", "grey4", "--rule", "round"}, "0x123456", "\x1b[48;2;18;52;86m  \x1b[0m"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.color);
        Args code{"code", c.color};
        code.insert(code.end(), c.options.begin(), c.options.end());
        const CliResult plain = RunCli(code);
        ASSERT_EQ(plain.status, 0);
        // Cuts the line break by the length of kNl, which need not be one character, so that the
        // code can be passed to decode as an operand.
        const std::string codeText = plain.out.substr(0, plain.out.size() - kNl.size());
        // The second option is taken as the format's name, so a row that has options must begin
        // with "--format" and its name. A row without options relies on rgb565 being the default.
        Args decode{"decode", codeText, "--format", c.options.empty() ? "rgb565" : c.options[1]};
        const CliResult decoded = RunCli(decode);
        ASSERT_EQ(decoded.status, 0);
        // The decoded swatch is worked out from what decode prints, so the test needs no
        // arithmetic of its own for the formats and rules.
        const std::string shown = SwatchOfDecoded(decoded.out);

        Args always = code;
        always.push_back("--color=always");
        // Code shows two swatches, the given colour and what its code decodes to; decode was given
        // no colour and shows only the second. After them the plain output must follow unchanged.
        EXPECT_EQ(RunCli(always).out, c.given + shown + " " + plain.out);
        decode.push_back("--color=always");
        EXPECT_EQ(RunCli(decode).out, shown + " " + decoded.out);
        for (const char* when : {"--color=never", "--color=auto"}) {
            Args args = code;
            args.push_back(when);
            EXPECT_EQ(RunCli(args).out, plain.out) << when;
        }
    }
}

} // namespace
