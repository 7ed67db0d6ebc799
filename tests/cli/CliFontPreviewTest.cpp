// preview of a font as a user runs it: a PNG of the text twice, its size from the font's line
// and the text's way, and bad input refused with "FILE: what" (status 1) or a usage error
// (status 2), nothing written. What each half shows: check-font-preview (against the decoded
// font files and FreeType).
#include "RunCli.h"
#include "ScratchDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Args = std::vector<std::string>;

const std::string kTestFont = std::string(TINTORA_CLI_FIXTURES) + "/fonts/test-glyf.ttf";

std::uint32_t Big32(const std::string& bytes, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) << 24 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 8 |
           static_cast<unsigned char>(bytes[at + 3]);
}

class CliFontPreview : public testing::Test {
protected:
    ScratchDir dir;
    std::string output = dir.File("shown.png");
};

TEST_F(CliFontPreview, ThePictureHoldsTheLineAndTheTextTwice) {
    // The test font at 20 px: 'A' a box 1..11 x 0..10, advance 12; 'B' 0..14 x -2..18, advance
    // 14; A then B kerned by -2. The line: 16 above the baseline, 4 below. Each half: from the
    // pen's start to the end of 'B' (24) and from 18 above to 4 below, 2 pixels of margin
    // around: 28 x 26; the two halves and a row between: 53 rows.
    const struct {
        Args options;
        std::uint32_t width, height;
    } cases[] = {
        {{"--scale", "1"}, 28, 53},
        {{"--scale", "2"}, 56, 106},
        {{}, 28 * 3, 53 * 3}, // an em of at least 48 pixels: 3 x 20
        // GFX has no kerning: 'B' 2 pixels further right, the half 2 wider.
        {{"--as", "gfx", "--scale", "1"}, 30, 53},
    };
    for (const auto& c : cases) {
        Args args{"preview", kTestFont, "--size", "20", "--text", "AB", "-o", output};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const CliResult r = RunCli(args);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.out, "");
        const std::string png = ReadBytes(output);
        ASSERT_GT(png.size(), 24u);
        EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
        EXPECT_EQ(png.substr(12, 4), "IHDR");
        EXPECT_EQ(Big32(png, 16), c.width) << args[8];
        EXPECT_EQ(Big32(png, 20), c.height) << args[8];
    }
    // To standard output the same bytes.
    const CliResult toStdout =
        RunCli({"preview", kTestFont, "--size", "20", "--text", "AB", "--scale", "1"});
    ASSERT_EQ(toStdout.status, 0) << toStdout.err;
    ASSERT_EQ(
        RunCli({"preview", kTestFont, "--size", "20", "--text", "AB", "--scale", "1", "-o", output})
            .status,
        0);
    EXPECT_EQ(toStdout.out, ReadBytes(output));
}

TEST_F(CliFontPreview, CharactersTheFontLacksAreSaid) {
    // 'C' is in the test font but not in the range asked for; U+00E9 in neither.
    const CliResult r = RunCli({"preview", kTestFont, "--size", "20", "--range", "0x41-0x42",
                                "--text", "ABC\xC3\xA9", "--as", "lvgl", "-o", output});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, kTestFont +
                         ": warning: 2 of the text's characters not in the font, drawn as --as "
                         "lvgl draws a missing one: U+0043, U+00E9" +
                         kNl);
    // Without a range, the text's own characters: those the font has are drawn, the others
    // listed as font lists them, and again as the display draws them.
    const CliResult own =
        RunCli({"preview", kTestFont, "--size", "20", "--text", "AC\xC3\xA9", "-o", output});
    ASSERT_EQ(own.status, 0) << own.err;
    EXPECT_EQ(own.err, kTestFont + ": warning: no glyph for 1 of the characters asked for: U+00E9" +
                           kNl + kTestFont +
                           ": warning: 1 of the text's characters not in the font, drawn as --as "
                           "lvgl draws a missing one: U+00E9" +
                           kNl);
}

TEST_F(CliFontPreview, BadInputIsRefusedAndNothingWritten) {
    const std::string notes = dir.File("notes.txt");
    WriteBytes(notes, "Hello, fonts!\n");
    const std::string cut = dir.File("cut.ttf");
    WriteBytes(cut, ReadBytes(kTestFont).substr(0, 100));
    const std::string usage = "tintora-cli: ";
    struct Case {
        Args args;
        int status;
        std::string error; // the first line said
    };
    const Case cases[] = {
        {{notes, "--size", "16", "--text", "Hi"},
         2,
         usage + "--size, --bpp, --as, --range, --symbols, --text and --face go with a font, and " +
             notes + " is none"},
        {{kTestFont, notes, "--size", "16", "--text", "AB"},
         1,
         notes + ": not a TrueType or OpenType font"},
        {{notes, kTestFont}, 2, usage + "preview: one PALETTE only"},
        {{cut, "--size", "16", "--text", "AB"}, 1, cut + ": cut off in its table directory"},
        {{kTestFont, "--size", "16"},
         2,
         usage + "preview of a font needs --text TEXT, the text to draw"},
        {{kTestFont, "--text", "AB"},
         2,
         usage + "preview of a font needs --size PX, the pixels an em (1 to 512)"},
        {{kTestFont, "--size", "0", "--text", "AB"},
         2,
         usage + "--size takes pixels an em from 1 to 512, not '0'"},
        {{kTestFont, "--size", "513", "--text", "AB"},
         2,
         usage + "--size takes pixels an em from 1 to 512, not '513'"},
        {{kTestFont, "--size", "16", "--text", "AB", "--as", "bin"},
         2,
         usage +
             "--as bin is no form of preview's (lvgl, lvgl-bin, gfx, u8g2, vlw, c, cpp or rust)"},
        {{kTestFont, "--size", "16", "--text", "AB", "--as", "gfx", "--bpp", "4"},
         2,
         usage + "--as gfx takes 1 bit a pixel: --bpp 4 does not go with it"},
        {{kTestFont, "--size", "16", "--text", "AB", "--dither", "ordered"},
         2,
         usage + "a font takes the font's options and --scale, not a picture's or a palette's"},
        {{kTestFont, "--size", "16", "--text", "DE"},
         1,
         kTestFont + ": warning: no glyph for 2 of the characters asked for: U+0044-U+0045"},
        // 40 'A's of 100 pixels (60 apart) at 64 x 64: the way alone is over 65,536.
        {{kTestFont, "--size", "100", "--scale", "64", "--text", std::string(40, 'A')},
         1,
         kTestFont + ": the text would make the preview "},
    };
    std::vector<Case> all(std::begin(cases), std::end(cases));
#ifndef _WIN32
    // Windows' command line is UTF-16: a byte that is not UTF-8 never reaches the program.
    all.push_back({{kTestFont, "--size", "16", "--text", "A\xFF"},
                   2,
                   usage + "--text 'A\\xFF': not UTF-8 text"});
#endif
    for (const auto& c : all) {
        WriteBytes(output, "kept");
        Args args{"preview"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        args.insert(args.end(), {"-o", output});
        const CliResult r = RunCli(args);
        EXPECT_EQ(r.status, c.status) << c.error << "\n" << r.err;
        EXPECT_EQ(r.err.rfind(c.error, 0), 0u) << r.err;
        EXPECT_EQ(ReadBytes(output), "kept") << c.error;
    }
}

} // namespace
