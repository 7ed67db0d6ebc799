// image --palette and --colors: a picture as indices into a palette's colours, as a user
// runs it. The
// indices against other tools: check-inks-against-tools.
#include "PngBytes.h"
#include "RunCli.h"
#include "ScratchDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Args = std::vector<std::string>;

// Checks pictures stored as palette indices, with the palette given by the user or taken from the
// picture. The fixture writes a picture of three pixels and a palette of three colours, small
// enough that each packed index byte can be worked out by hand. The tests follow the two arrays
// into C text, raw bytes and LVGL's single map, then turn to palettes and options that are
// refused. A refusal is run with an output path, which must still not exist afterwards.
class CliIndexed : public testing::Test {
protected:
    // Near-white, near-black, red-ish: 3 x 1.
    CliIndexed() {
        // None of the pixels equals a palette colour, so the indices come from a match to the
        // closest one: 250 goes to white, 5 to black, and (200, 20, 20) to red.
        WriteBytes(picture,
                   RgbaPng(3, 1, Pixels({250, 250, 250, 255, 5, 5, 5, 255, 200, 20, 20, 255})));
        // The order of the lines gives the indices: black 0, white 1, red 2.
        WriteBytes(palette, "GIMP Palette\nName: three\n#\n0 0 0 Black\n255 255 255 White\n"
                            "255 0 0 Red\n");
    }

    // Declared ahead of the paths, whose initialisers use it.
    ScratchDir dir;
    std::string picture = dir.File("three.png");
    std::string palette = dir.File("three.gpl");
    std::string output = dir.File("three.h");
};

TEST_F(CliIndexed, ThePaletteInTheFormatThenTheIndicesPacked) {
    // Three colours: 2-bit indices white 1, black 0, red 2 -> 01 00 10 00.
    const CliResult r = RunCli({"image", picture, "--palette", palette});
    ASSERT_EQ(r.status, 0) << r.err;
    // The palette keeps its own order and is coded like any rgb565 picture, 3 wide and 1 high. The
    // index byte 01 00 10 00 is 0x48: the leftmost pixel is in the high bits, and the last two
    // bits are filler.
    EXPECT_NE(r.out.find("#define THREE_PALETTE_WIDTH 3\n#define THREE_PALETTE_HEIGHT 1\n"
                         "static const uint16_t THREE_PALETTE[3] = {\n"
                         "    0x0000, 0xFFFF, 0xF800,\n};\n\n"
                         "#define THREE_WIDTH 3\n#define THREE_HEIGHT 1\n"
                         "static const uint8_t THREE[1] = {\n    0x48,\n};\n"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find(" * THREE_PALETTE: 3 colours of three.gpl; THREE holds an index"),
              std::string::npos)
        << r.out;
    // --bit-order lsb: the leftmost index in the low bits: 00 10 00 01.
    const CliResult lsb =
        RunCli({"image", picture, "--palette", palette, "--bit-order", "lsb", "--as", "bin"});
    ASSERT_EQ(lsb.status, 0) << lsb.err;
    // Raw output joins both arrays: three palette codes with the low byte first, six bytes in all,
    // then the index byte 00 10 00 01, which is 0x21. The length is given because the text begins
    // with zero bytes.
    EXPECT_EQ(lsb.out, std::string("\x00\x00\xFF\xFF\x00\xF8\x21", 7));
}

// LVGL takes palette and pixels in one array, so 4 entries of 4 bytes and one row of 1 byte make
// the 17. Two-bit indices need all four entries, though the palette has three colours.
TEST_F(CliIndexed, LvglsIndexedMapPaletteFirst) {
    const CliResult r = RunCli({"image", picture, "--palette", palette, "--as", "lvgl"});
    ASSERT_EQ(r.status, 0) << r.err;
    // I2: four ARGB8888 entries (blue, green, red, alpha), the fourth unused, then the row.
    EXPECT_NE(r.out.find("static const LV_ATTRIBUTE_MEM_ALIGN uint8_t THREE_map[17] = {\n"
                         "    0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0xFF, "
                         "0xFF, 0x00, 0x00, 0x00, 0x00,\n"
                         "    0x48,\n};\n"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("    .header.cf = LV_COLOR_FORMAT_I2,\n"), std::string::npos);
    // Three indices of 2 bits are 6 bits, rounded up to a whole byte per row.
    EXPECT_NE(r.out.find("    .header.stride = 1,\n"), std::string::npos);
    // The palette is LVGL's ARGB8888, whatever --format says.
    EXPECT_NE(r.out.find(" * Picture as indices into palettes of ARGB8888 colours (LVGL's I1, I2, "
                         "I4 and I8)"),
              std::string::npos)
        << r.out;
}

TEST_F(CliIndexed, APaletteWithAnErrorWritesNothing) {
    std::string big = "GIMP Palette\n";
    for (int i = 0; i < 257; ++i)
        big += std::to_string(i % 256) + " 0 0 C" + std::to_string(i) + "\n";
    const struct {
        std::string text;
        std::string message;
    } cases[] = {
        {big, "big.gpl:258: more than 256 colours: an index array's palette holds at most 256"},
        {"GIMP Palette\n0 0 0 Black\n300 0 0 Bad\n", "big.gpl:3: "},
        {"GIMP Palette\n", "big.gpl: no colours in the palette"},
    };
    const std::string file = dir.File("big.gpl");
    for (const auto& c : cases) {
        WriteBytes(file, c.text);
        const CliResult r = RunCli({"image", picture, "--palette", file, "-o", output});
        EXPECT_EQ(r.status, 1) << c.message;
        // A search, because the message carries the scratch folder's path in front of the name.
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        // ReadBytes throwing is the proof that no output was made.
        EXPECT_THROW(ReadBytes(output), std::exception) << c.message;
    }
    const CliResult missing =
        RunCli({"image", picture, "--palette", dir.File("none.gpl"), "-o", output});
    // A palette that cannot be read counts as bad input, status 1, just like a broken one.
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("none.gpl"), std::string::npos) << missing.err;
}

// With room for four colours the three are kept exactly, and the palette is not filled up to four:
// 9 bytes of rgb888, then the index byte 10 00 01 00, which is 0x84.
TEST_F(CliIndexed, ColorsKeepsAPicturesOwnColoursWhenTheyAreFewEnough) {
    // Three colours for up to four: the picture's own, sorted by red, green, blue; 2-bit
    // indices of them: (250,250,250) 2, (5,5,5) 0, (200,20,20) 1 -> 10 00 01 00.
    const CliResult r =
        RunCli({"image", picture, "--colors", "4", "--format", "rgb888", "--as", "bin"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, std::string("\x05\x05\x05\xC8\x14\x14\xFA\xFA\xFA\x84", 10));
    // Two is fewer than the picture has, so colours must be chosen. Only the legend is checked,
    // not which colours come out.
    const CliResult c = RunCli({"image", picture, "--colors", "2"});
    ASSERT_EQ(c.status, 0) << c.err;
    EXPECT_NE(c.out.find("THREE_PALETTE: 2 colours chosen for the picture (--colors 2)"),
              std::string::npos)
        << c.out;
}

// Two tables, since the runs differ in what they start from: one set has --palette already given,
// the other must not, as --colors with --palette is itself one of its cases.
TEST_F(CliIndexed, WhatAnIndexCannotTakeIsAUsageError) {
    const struct {
        Args args;
        const char* message;
    } cases[] = {
        {{"--panel", "acep7"}, "--palette and --panel do not go together"},
        {{"--format", "grey1", "--layout", "pages"}, "--layout pages goes with grey1"},
        {{"--as", "lvgl", "--bit-order", "lsb"}, "--bit-order lsb does not go with --as lvgl"},
    };
    // 1 and 257 lie just outside the accepted range, and 16x checks that a number with text after
    // it is not read as 16.
    const struct {
        Args args;
        const char* message;
    } colors[] = {
        {{"--colors", "1"}, "--colors takes a whole number from 2 to 256, not '1'"},
        {{"--colors", "257"}, "--colors takes a whole number from 2 to 256, not '257'"},
        {{"--colors", "16x"}, "--colors takes a whole number from 2 to 256, not '16x'"},
        {{"--colors", "16", "--palette", palette}, "--palette and --colors do not go together"},
        {{"--colors", "16", "--panel", "bw"}, "--colors and --panel do not go together"},
    };
    for (const auto& c : colors) {
        // The output path is given so that its absence afterwards means something.
        Args args = {"image", picture, "-o", output};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const CliResult r = RunCli(args);
        EXPECT_EQ(r.status, 2) << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_THROW(ReadBytes(output), std::exception) << c.message;
    }
    for (const auto& c : cases) {
        // Here --palette comes first in every run, and the case adds the option that clashes with
        // it or with index output.
        Args args = {"image", picture, "--palette", palette, "-o", output};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const CliResult r = RunCli(args);
        EXPECT_EQ(r.status, 2) << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_THROW(ReadBytes(output), std::exception) << c.message;
    }
}

} // namespace
