// font of a BDF bitmap font as a user runs it: drawn at its own size, alone or merged with an
// outline font, and broken fonts or a size that is not its own refused with "FILE: what"
// (status 1), nothing written. Its glyphs against FreeType's and Pillow's readers:
// check-fonts-against-freetype; the reader's own table of broken fonts: BdfFontTest.
#include "RunCli.h"
#include "ScratchDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Args = std::vector<std::string>;

const std::string kFonts = std::string(TINTORA_CLI_FIXTURES) + "/fonts/";
const std::string kBitmap = kFonts + "test-bitmap.bdf";
const std::string kOutline = kFonts + "test-glyf.ttf";

// The line of a glyph's description in an LVGL font without its bitmap index: "adv, w, h, x, y".
std::string Description(const std::string& lvgl, const std::string& character) {
    const std::size_t end = lvgl.find("}, /* " + character + " */");
    if (end == std::string::npos)
        return "none";
    const std::size_t start = lvgl.rfind('{', end);
    const std::string fields = lvgl.substr(start + 1, end - start - 1);
    return fields.substr(fields.find(", ") + 2);
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

class CliBdfFont : public testing::Test {
protected:
    ScratchDir dir;
    std::string output = dir.File("font.c");
};

TEST_F(CliBdfFont, IsDrawnAtItsOwnSizeAsItHasItsGlyphs) {
    for (const Args& size : {Args{}, Args{"--size", "12"}}) {
        Args args{"font", kBitmap, "--range", "0x21,0x41"};
        args.insert(args.end(), size.begin(), size.end());
        const CliResult r = RunCli(args);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(
            r.out.rfind("/*\n * TEST_BITMAP_12: a font of 12 pixels an em, 4 bits a pixel", 0), 0u)
            << r.out;
        EXPECT_NE(r.out.find(" * test-bitmap.bdf: Test Bitmap, 1.0, a BDF bitmap font of 12 "
                             "pixels; 2 glyphs from it.\n"
                             " * A bitmap font's glyphs as it has them, at its size: a pixel it "
                             "sets is level 15, DWIDTH the\n *   advance; FONT_ASCENT and "
                             "FONT_DESCENT the line where it comes first.\n"),
                  std::string::npos)
            << r.out;
        EXPECT_EQ(r.out.find("stb_truetype"), std::string::npos);
        EXPECT_NE(r.out.find("line height 13, ascender 10, descender -3 pixels."),
                  std::string::npos);
        EXPECT_NE(r.out.find("--size 12 --bpp 4 --range 0x21,0x41"), std::string::npos);
        // DWIDTH 3 and 8: 48 and 128 sixteenths; BBX 1 9 1 0 and 7 9 0 0.
        EXPECT_EQ(Description(r.out, "U+0021 '!'"), "48, 1, 9, 1, 0");
        EXPECT_EQ(Description(r.out, "U+0041 'A'"), "128, 7, 9, 0, 0");
        // '!': seven pixels set, one clear, one set, each the full level.
        EXPECT_NE(r.out.find("/* U+0021 '!' */\n    0xff, 0xff, 0xff, 0xf0, 0xf0,\n"),
                  std::string::npos)
            << r.out;
    }
    // At 8 bits a pixel, a set pixel is 255; at 1, 1.
    const CliResult eight =
        RunCli({"font", kBitmap, "--range", "0x21", "--bpp", "8", "--as", "c", "--name", "f"});
    ASSERT_EQ(eight.status, 0) << eight.err;
    EXPECT_NE(eight.out.find("0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x00, 0xff,"),
              std::string::npos)
        << eight.out;
}

TEST_F(CliBdfFont, MergesWithAnOutlineFontDrawnAtItsSize) {
    // Letters from the bitmap font, what it lacks ('B', 'C') from the outlines, at 12 pixels.
    const CliResult merged = RunCli({"font", kBitmap, kOutline, "--range", "0x41-0x43"});
    ASSERT_EQ(merged.status, 0) << merged.err;
    const CliResult outline = RunCli({"font", kOutline, "--size", "12", "--range", "0x41-0x43"});
    ASSERT_EQ(outline.status, 0) << outline.err;
    EXPECT_EQ(Description(merged.out, "U+0041 'A'"), "128, 7, 9, 0, 0");
    for (const char* c : {"U+0042 'B'", "U+0043 'C'"}) {
        EXPECT_EQ(Description(merged.out, c), Description(outline.out, c)) << c;
        EXPECT_NE(Description(merged.out, c), "none");
    }
    EXPECT_NE(merged.out.find(" * test-bitmap.bdf: Test Bitmap, 1.0, a BDF bitmap font of 12 "
                              "pixels; 1 glyph from it.\n"
                              " * test-glyf.ttf: Tintora Test, Version 1.000, TrueType outlines; "
                              "2 glyphs from it.\n * Drawn unhinted by stb_truetype"),
              std::string::npos)
        << merged.out;
    // The bitmap font's line; no kerning between glyphs of two fonts (A B is kerned in the
    // outline font).
    EXPECT_NE(merged.out.find("line height 13, ascender 10, descender -3"), std::string::npos);
    EXPECT_NE(merged.out.find(" * 0 kerning pairs,"), std::string::npos) << merged.out;
    // The outlines first, at the bitmap font's size, which --size may repeat: their kerning
    // kept, 'W' from the bitmap font.
    const CliResult second =
        RunCli({"font", kOutline, kBitmap, "--size", "12", "--range", "0x41-0x42,0x57"});
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(Description(second.out, "U+0041 'A'"), Description(outline.out, "U+0041 'A'"));
    EXPECT_EQ(Description(second.out, "U+0057 'W'"), "176, 9, 9, 1, 0");
    EXPECT_NE(second.out.find(" * 2 kerning pairs,"), std::string::npos) << second.out;
    const CliResult gfx = RunCli({"font", kOutline, kBitmap, "--range", "0x41-0x42,0x57", "--as",
                                  "gfx", "--bpp", "1", "--name", "g"});
    ASSERT_EQ(gfx.status, 0) << gfx.err;
    EXPECT_NE(gfx.out.find(", 0, 0, 0, 0, 0}, /* U+0056 'V', none */"), std::string::npos);
    EXPECT_NE(gfx.out.find(", 9, 9, 11, 1, -9}, /* U+0057 'W' */"), std::string::npos) << gfx.out;
}

TEST_F(CliBdfFont, IsPreviewedAtItsSize) {
    const std::string shown = dir.File("shown.png");
    const CliResult r =
        RunCli({"preview", kBitmap, kOutline, "--size", "12", "--text", "AWB", "-o", shown});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(ReadBytes(shown).substr(0, 8), "\x89PNG\r\n\x1a\n");
    // The bitmap font gives the size, as font takes it: the same picture without --size.
    const std::string sized = ReadBytes(shown);
    const CliResult unsized = RunCli({"preview", kBitmap, kOutline, "--text", "AWB", "-o", shown});
    ASSERT_EQ(unsized.status, 0) << unsized.err;
    EXPECT_EQ(ReadBytes(shown), sized);
    const CliResult other =
        RunCli({"preview", kBitmap, "--size", "13", "--text", "AW", "-o", shown});
    EXPECT_EQ(other.status, 1);
    EXPECT_EQ(
        other.err.rfind(kBitmap + ": a bitmap font of 12 pixels an em, drawn at no other size", 0),
        0u)
        << other.err;
}

TEST_F(CliBdfFont, BrokenFontsAndOtherSizesAreRefusedAndNothingWritten) {
    const std::string good = ReadBytes(kBitmap);
    const auto font = [&](const std::string& name, const std::string& text) {
        const std::string path = dir.File(name);
        WriteBytes(path, text);
        return path;
    };
    const std::string cut = font("cut.bdf", good.substr(0, good.find("ENDCHAR\nSTARTCHAR W")));
    const std::string rows = font("rows.bdf", Replaced(good, "BBX 7 9 0 0", "BBX 7 10 0 0"));
    const std::string hex = font("hex.bdf", Replaced(good, "38\n44", "38\n4x"));
    const std::string many = font("many.bdf", Replaced(good, "CHARS 9", "CHARS 8"));
    const std::string big = font("big.bdf", Replaced(good, "CHARS 9", "CHARS 200000"));
    const std::string other = font("other.bdf", Replaced(good, "PIXEL_SIZE 12", "PIXEL_SIZE 16"));
    const struct {
        Args args;
        int status;
        std::string error;
    } cases[] = {
        {{cut}, 1, cut + ": cut off after line 54, inside the glyph of line 40 (no ENDCHAR)"},
        {{rows}, 1, rows + ": line 55: ENDCHAR after 9 of the 10 rows BBX gives the glyph"},
        {{hex}, 1, hex + ": line 47: row 2 of the glyph: '4x' is not hex digits"},
        {{many}, 1, many + ": line 131: more glyphs than CHARS says (8)"},
        {{big}, 1, big + ": line 16: CHARS takes the number of glyphs, 0 to 131072"},
        {{kBitmap, "--size", "16"},
         1,
         kBitmap + ": a bitmap font of 12 pixels an em, drawn at no other size: leave --size "
                   "out, or give --size 12"},
        {{kOutline, kBitmap, other},
         1,
         other + ": a bitmap font of 16 pixels an em, and " + kBitmap +
             " one of 12: bitmap fonts drawn together must be of one size"},
        {{kBitmap, "--face", "1"}, 1, kBitmap + ": --face 1: it holds 1 face (0)"},
        {{kOutline, "--range", "0x41"}, 2, "tintora-cli: font needs --size PX"},
    };
    for (const auto& c : cases) {
        WriteBytes(output, "kept");
        Args args{"font"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        args.insert(args.end(), {"-o", output});
        const CliResult r = RunCli(args);
        EXPECT_EQ(r.status, c.status) << c.error << "\n" << r.err;
        EXPECT_EQ(r.err.rfind(c.error, 0), 0u) << c.error << "\n" << r.err;
        EXPECT_EQ(ReadBytes(output), "kept") << c.error;
    }
}

} // namespace
