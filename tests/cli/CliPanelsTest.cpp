// panels, and the e-paper panels in image and header, as a user runs them.
#include "PngBytes.h"
#include "RunCli.h"
#include "ScratchDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Args = std::vector<std::string>;

// A finding of this test rests on fragments, not on the whole listing, so text may be added around
// them without breaking it.
TEST(CliPanels, ListsEachPanelWithItsInksAndTakesNoOperands) {
    const CliResult r = RunCli({"panels"});
    // ASSERT ends the test here on failure, with what the command said on standard error; the
    // searches below would mean little without a listing.
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // Not on a terminal: no swatches.
    EXPECT_EQ(r.out.find('\x1b'), std::string::npos);
    // The colon and space close the name: "bw: " does not occur inside "bwr: " or "bwyr: ", so the
    // short names need entries of their own.
    for (const char* panel : {"bw", "bwr", "bwy", "bwyr", "acep7", "spectra6"})
        EXPECT_NE(r.out.find(std::string(panel) + ": "), std::string::npos) << panel;
    // A line break on both sides holds the match to one whole line, spacing of the columns
    // included. An ink without a measured colour says none in that column, as red of bwr does
    // below.
    EXPECT_NE(r.out.find(kNl + "  orange #FF8000 measured #B16A49 code 0x6" + kNl),
              std::string::npos)
        << r.out;
    // A two-plane code is written in binary, one bit for each plane: in 0b10 the high bit is the
    // black/white plane's 1 and the low bit the red plane's 0. Header writes the same code as
    // 0x02.
    EXPECT_NE(r.out.find(kNl + "  red    #FF0000 measured none    code 0b10" + kNl),
              std::string::npos)
        << r.out;

    const CliResult swatches = RunCli({"panels", "--color", "always"});
    ASSERT_EQ(swatches.status, 0);
    // Two swatches stand before the name, the nominal colour and then the measured one: #FF8000 is
    // 255;128;0 and #B16A49 is 177;106;73.
    EXPECT_NE(swatches.out.find("  \x1b[48;2;255;128;0m  \x1b[0m\x1b[48;2;177;106;73m  \x1b[0m "
                                "orange #FF8000"),
              std::string::npos);

    // A panel's name is refused here even though it is a known one. Status 2 is that of a wrong
    // command line, against 1 for input that cannot be used.
    const CliResult operand = RunCli({"panels", "acep7"});
    EXPECT_EQ(operand.status, 2);
    EXPECT_EQ(operand.out, "");
    EXPECT_NE(operand.err.find("panels takes no operands, not 'acep7'"), std::string::npos)
        << operand.err;
}

// Writes the two input pictures before each test, in a scratch folder of the test's own. The
// output path is only named, not created, so a test of a refusal can tell from its absence that
// nothing was written.
class CliPanelImage : public testing::Test {
protected:
    // Black, white, red, then a transparent pixel in a second picture.
    CliPanelImage() {
        WriteBytes(picture,
                   RgbaPng(3, 1, Pixels({0, 0, 0, 255, 255, 255, 255, 255, 255, 0, 0, 255})));
        // The clear pixel is red beneath its alpha of 0, so a command that overlooked alpha would
        // give a red code and not the background's.
        WriteBytes(seeThrough, RgbaPng(1, 1, Pixels({255, 0, 0, 0})));
    }

    // Must stay the first member: members are initialised in the order they are declared, and the
    // paths below call dir.File.
    ScratchDir dir;
    std::string picture = dir.File("inks.png");
    std::string seeThrough = dir.File("clear.png");
    std::string output = dir.File("inks.h");
};

TEST_F(CliPanelImage, TwoPlanesAsTheDriverTakesThem) {
    // Black/white plane: black 0, white 1, red 1 -> 011 in the top bits; red plane: 110.
    const CliResult bin = RunCli({"image", picture, "--panel", "bwr", "--as", "bin"});
    ASSERT_EQ(bin.status, 0) << bin.err;
    // The planes follow one another, each padded with zeros to a whole byte: 011 becomes 0110
    // 0000, 0x60, and 110 becomes 1100 0000, 0xC0. A 0 in the red plane is where red goes.
    EXPECT_EQ(bin.out, std::string("\x60\xC0"));

    const CliResult c = RunCli({"image", picture, "--panel", "bwr"});
    ASSERT_EQ(c.status, 0) << c.err;
    // In C each plane is an array of its own, named after the file and the plane. Three pixels at
    // one bit fill one byte, hence the size of 1 while the width stays 3.
    EXPECT_NE(c.out.find("static const uint8_t INKS_BW[1] = {\n    0x60,\n};\n\n"
                         "#define INKS_RED_WIDTH 3\n#define INKS_RED_HEIGHT 1\n"
                         "static const uint8_t INKS_RED[1] = {\n    0xC0,\n};\n"),
              std::string::npos)
        << c.out;
    EXPECT_NE(c.out.find(" * Picture for bwr e-paper panels"), std::string::npos) << c.out;
}

TEST_F(CliPanelImage, PackedCodesOfFourAndSevenColours) {
    // bwyr: black 0, white 1, red 3 at 2 bits, the leftmost in bits 7-6.
    const CliResult four = RunCli({"image", picture, "--panel", "bwyr", "--as", "bin"});
    ASSERT_EQ(four.status, 0) << four.err;
    // The pairs 00, 01 and 11 and a padding pair 00 make 0001 1100, 0x1C.
    EXPECT_EQ(four.out, std::string(1, '\x1C'));
    // acep7 by nominal colours: black 0, white 1, red 4, the leftmost in the high nibble.
    const CliResult seven =
        RunCli({"image", picture, "--panel", "acep7", "--inks", "nominal", "--as", "bin"});
    ASSERT_EQ(seven.status, 0) << seven.err;
    // Black 0 and white 1 share the byte 0x01; red 4 takes the high nibble of the next, whose low
    // nibble is padding, so 0x40. An odd width thus still ends on a whole byte.
    EXPECT_EQ(seven.out, std::string("\x01\x40", 2));
}

TEST_F(CliPanelImage, WhatAPanelCannotTakeIsAUsageError) {
    // Only a part of the message is given for most rows, enough to tell which rule refused the
    // options, since several rules end in the same status.
    const struct {
        Args args;
        const char* message;
    } cases[] = {
        {{"--panel", "acep"},
         "--panel takes bw, bwr, bwy, bwyr, acep7, spectra6, 4grey or 16grey, not 'acep'"},
        {{"--panel", "acep7", "--as", "lvgl"}, "LVGL 9 cannot draw"},
        {{"--panel", "bwr", "--swap"}, "--format, --rule, --swap and --bgr go with a format"},
        {{"--panel", "bwr", "--format", "grey4"}, "--format, --rule, --swap and --bgr go with"},
        {{"--panel", "acep7", "--rule", "round"}, "--format, --rule, --swap and --bgr go with"},
        {{"--panel", "bw", "--layout", "pages"}, "--layout and --bit-order do not go with it"},
        {{"--panel", "bw", "--bit-order", "lsb"}, "--layout and --bit-order do not go with it"},
        {{"--panel", "bw", "--match", "lab"}, "--match takes ciede2000 or rgb, not 'lab'"},
        {{"--panel", "bw", "--inks", "real"}, "--inks takes measured or nominal, not 'real'"},
    };
    for (const auto& c : cases) {
        // The command is complete without the row's options, so a refusal can come only from what
        // is appended.
        Args args = {"image", picture, "-o", output};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const CliResult r = RunCli(args);
        EXPECT_EQ(r.status, 2) << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        // Reading throws when there is no file. The cases share one output path, so a file left by
        // an earlier case would fail the later ones as well.
        EXPECT_THROW(ReadBytes(output), std::exception) << c.message;
    }
}

// Runs the same kind of refusal through image, header and preview: --match and --inks without a
// panel, and pixel format options with one. The whole command is in the row because the operand
// differs from command to command.
TEST_F(CliPanelImage, InkOptionsThatDoNotGoTogetherAreAUsageErrorOfEveryCommand) {
    const struct {
        Args args;
        const char* message;
    } cases[] = {
        {{"image", picture, "--match", "rgb"}, "--match picks the nearest ink or palette colour"},
        {{"image", picture, "--inks", "nominal"},
         "--inks goes with --panel: it picks the colours of a panel's inks"},
        {{"header", dir.File("p.gpl"), "--match", "rgb"}, "--match goes with --panel"},
        {{"header", dir.File("p.gpl"), "--inks", "nominal"}, "--inks goes with --panel"},
        {{"preview", dir.File("p.gpl"), "--match", "rgb"}, "--match goes with --panel"},
        {{"preview", dir.File("p.gpl"), "--inks", "nominal"}, "--inks goes with --panel"},
        {{"header", dir.File("p.gpl"), "--panel", "bw", "--format", "grey4"},
         "--panel bw writes the driver's codes: --format, --rule, --swap and --bgr go with"},
        {{"preview", dir.File("p.gpl"), "--panel", "bw", "--swap"},
         "--panel bw writes the driver's codes: --format, --rule, --swap and --bgr go with"},
    };
    // The rows above only name p.gpl; it has to exist, with a valid colour, before the loop runs,
    // so that the palette itself gives no reason to fail.
    WriteBytes(dir.File("p.gpl"), "GIMP Palette\n0 0 0 Black\n");
    for (const auto& c : cases) {
        Args args = c.args;
        args.insert(args.end(), {"-o", output});
        const CliResult r = RunCli(args);
        EXPECT_EQ(r.status, 2) << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_THROW(ReadBytes(output), std::exception) << c.message;
    }
}

// The options are in order and the picture's contents are at fault, so the status is 1 and the
// message begins with the file's name. The second run differs in giving a background to lay the
// pixel on.
TEST_F(CliPanelImage, TransparentPixelsNeedABackground) {
    const CliResult r = RunCli({"image", seeThrough, "--panel", "acep7", "-o", output});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("clear.png: has transparent pixels, which a panel's inks cannot show"),
              std::string::npos)
        << r.err;
    EXPECT_THROW(ReadBytes(output), std::exception);
    const CliResult laid =
        RunCli({"image", seeThrough, "--panel", "acep7", "--background", "#FFFFFF", "--as", "bin"});
    ASSERT_EQ(laid.status, 0) << laid.err;
    EXPECT_EQ(laid.out, std::string(1, '\x10')); // white, the right nibble padding
}

// Writes a palette whose colours are near the inks but equal to none of the nominal ones the tests
// expect, so a code can come only from a search for the nearest.
class CliPanelHeader : public testing::Test {
protected:
    CliPanelHeader() {
        WriteBytes(palette, "GIMP Palette\nName: inks\n#\n"
                            "250 5 5\tAlmostRed\n"
                            "0 0 120\tNavy\n"
                            "10 10 10\tInk\n"
                            "200 0 20\tCrimson\n");
    }

    ScratchDir dir;
    std::string palette = dir.File("inks.gpl");
    std::string output = dir.File("inks.h");
};

TEST_F(CliPanelHeader, EachColourAsItsNearestInksCodeWarningOfNamesOnOneInk) {
    // By RGB distance to the nominal inks: red, black (navy is nearer black than blue), black,
    // red.
    const CliResult rgb = RunCli({"header", palette, "--panel", "acep7", "--match", "rgb", "--inks",
                                  "nominal", "--eol", "lf"});
    ASSERT_EQ(rgb.status, 0) << rgb.err;
    EXPECT_NE(rgb.out.find("#define AlmostRed  0x04\n#define Navy  0x00\n#define Ink  0x00\n"
                           "#define Crimson  0x04\n"),
              std::string::npos)
        << rgb.out;
    EXPECT_NE(
        rgb.out.find(
            " * Ink codes of inks.gpl's colours, made by tintora-cli, for acep7 e-paper panels:"),
        std::string::npos)
        << rgb.out;
    EXPECT_NE(rgb.err.find("inks.gpl:6: warning: 'Ink' and 'Navy' (line 5) are different colours "
                           "on one ink, black 0x0"),
              std::string::npos)
        << rgb.err;
    EXPECT_NE(rgb.err.find("inks.gpl:7: warning: 'Crimson' and 'AlmostRed' (line 4) are different "
                           "colours on one ink, red 0x4"),
              std::string::npos)
        << rgb.err;
    // To the eye navy is nearer the blue ink.
    const CliResult eye = RunCli({"header", palette, "--panel", "acep7", "--inks", "nominal"});
    ASSERT_EQ(eye.status, 0) << eye.err;
    // Without --match the result for Navy moves from 0x00 to 0x03 on the same palette and inks,
    // which shows that the default is not the RGB distance.
    EXPECT_NE(eye.out.find("#define Navy  0x03"), std::string::npos) << eye.out;
    // Two planes: the code's two bits.
    const CliResult planes =
        RunCli({"header", palette, "--panel", "bwr", "--style", "enum", "--eol", "lf"});
    ASSERT_EQ(planes.status, 0) << planes.err;
    // With no blue ink, Navy joins Ink on black, 0x01, while the two reds take 0x02.
    EXPECT_NE(planes.out.find("    AlmostRed = 0x02,\n    Navy = 0x01,\n    Ink = 0x01,\n"
                              "    Crimson = 0x02,\n"),
              std::string::npos)
        << planes.out;
}

TEST_F(CliPanelHeader, AStyleOfColoursDoesNotGoWithAPanel) {
    // The palette and the panel are the ones that work above; the style alone makes this a usage
    // error.
    const CliResult r =
        RunCli({"header", palette, "--panel", "acep7", "--style", "lvgl", "-o", output});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("--style lvgl declares the colour a code shows"), std::string::npos)
        << r.err;
    EXPECT_THROW(ReadBytes(output), std::exception);
}

TEST_F(CliPanelHeader, PreviewShowsEachColourBesideItsInkAsThePanelShowsIt) {
    const CliResult r = RunCli({"preview", palette, "--panel", "acep7", "--inks", "nominal"});
    ASSERT_EQ(r.status, 0) << r.err;
    // Matched by the nominal colours, shown by the measured ones: red's #9C484B.
    EXPECT_NE(r.out.find("red 0x4 #FA0505 shows as #9C484B"), std::string::npos) << r.out;
    // The three parts are the ink with its code, the palette's colour and the measured colour: 0 0
    // 120 is #000078, goes to blue, and is seen as #3D3B5E. Giving the nominal blue here would
    // promise a colour the panel does not show.
    EXPECT_NE(r.out.find("blue 0x3 #000078 shows as #3D3B5E"), std::string::npos) << r.out;
}

} // namespace
