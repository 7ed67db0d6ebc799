// image for LVGL 9 as a user runs it: LVGL's own colour formats in its descriptor, rows padded
// to a stride, and what cannot go together. The bytes against other tools:
// check-lvgl-against-tools.
#include "PngBytes.h"
#include "RunCli.h"
#include "ScratchDir.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

using Args = std::vector<std::string>;

// Three pixels: red half transparent, green opaque, blue clear; then a row of white, black and
// grey, opaque.
const std::string kSixPixels =
    RgbaPng(3, 2, Pixels({255, 0,   0,   128, 0, 255, 0, 255, 0,   0,   255, 0,
                          255, 255, 255, 255, 0, 0,   0, 255, 128, 128, 128, 255}));

class CliLvgl : public testing::Test {
protected:
    CliLvgl() { WriteBytes(picture, kSixPixels); }

    ScratchDir dir;
    std::string picture = dir.File("six.png");
};

// Each format's bytes as LVGL lays them out in memory, and the descriptor's colour format and
// stride.
TEST_F(CliLvgl, LvglsOwnFormatsLieAsLvglLaysThemOut) {
    const struct {
        const char* format;
        std::string bytes;
        const char* cf;
        unsigned stride;
    } cases[] = {
        {"argb8888", Pixels({0,   0,   255, 128, 0, 255, 0, 255, 255, 0,   0,   0,
                             255, 255, 255, 255, 0, 0,   0, 255, 128, 128, 128, 255}),
         "ARGB8888", 12},
        // Laid over black (--background): red at half.
        {"xrgb8888", Pixels({0,   0,   128, 0, 0, 255, 0, 0, 0,   0,   0,   0,
                             255, 255, 255, 0, 0, 0,   0, 0, 128, 128, 128, 0}),
         "XRGB8888", 12},
        // RGB565 low byte first, then alpha.
        {"argb8565",
         Pixels({0x00, 0xF8, 128, 0xE0, 0x07, 255, 0x1F, 0x00, 0, 0xFF, 0xFF, 255, 0x00, 0x00, 255,
                 0xEF, 0x7B, 255}),
         "ARGB8565", 9},
        // Every pixel's RGB565, then every pixel's alpha.
        {"rgb565a8",
         Pixels({0x00, 0xF8, 0xE0, 0x07, 0x1F, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0xEF, 0x7B, 128, 255,
                 0, 255, 255, 255}),
         "RGB565A8", 6},
        // Luma (76, 150, 29, 255, 0, 128), then alpha.
        {"al88", Pixels({76, 128, 150, 255, 29, 0, 255, 255, 0, 255, 128, 255}), "AL88", 6},
        {"a8", Pixels({128, 255, 0, 255, 255, 255}), "A8", 3},
        // 0b01'11'00'00 (floor: 128 -> 1 of 3) and 0b11'11'11'00.
        {"a2", Pixels({0x70, 0xFC}), "A2", 1},
        {"a1", Pixels({0x40, 0xE0}), "A1", 1},
    };
    for (const auto& c : cases) {
        Args args = {"image", picture, "--format", c.format, "--as", "bin"};
        if (std::string(c.format) == "xrgb8888")
            args.insert(args.end(), {"--background", "#000000"});
        const CliResult bin = RunCli(args);
        EXPECT_EQ(bin.status, 0) << c.format << bin.err;
        EXPECT_EQ(bin.out, c.bytes) << c.format;
        args[5] = "lvgl";
        const CliResult lvgl = RunCli(args);
        EXPECT_EQ(lvgl.status, 0) << c.format << lvgl.err;
        EXPECT_NE(lvgl.out.find(std::string(".header.cf = LV_COLOR_FORMAT_") + c.cf + ",\n"),
                  std::string::npos)
            << lvgl.out;
        EXPECT_NE(lvgl.out.find(".header.stride = " + std::to_string(c.stride) + ",\n"),
                  std::string::npos)
            << lvgl.out;
        EXPECT_NE(lvgl.out.find("uint8_t SIX_map[" + std::to_string(c.bytes.size()) + "]"),
                  std::string::npos)
            << lvgl.out;
    }
}

// An opaque picture as alpha alone is one block, unless its darkness is asked for.
TEST_F(CliLvgl, AlphaFromDarknessForAnOpaquePicture) {
    const std::string opaque = dir.File("opaque.png");
    WriteBytes(opaque,
               RgbaPng(3, 1, Pixels({255, 255, 255, 255, 0, 0, 0, 255, 128, 128, 128, 255})));
    const CliResult solid = RunCli({"image", opaque, "--format", "a8", "--as", "bin"});
    EXPECT_EQ(solid.status, 0);
    EXPECT_EQ(solid.out, Pixels({255, 255, 255}));
    EXPECT_NE(solid.err.find("is opaque: as a8 it is one solid block"), std::string::npos)
        << solid.err;
    const CliResult dark =
        RunCli({"image", opaque, "--format", "a8", "--alpha-from", "darkness", "--as", "bin"});
    EXPECT_EQ(dark.status, 0);
    EXPECT_EQ(dark.out, Pixels({0, 255, 127}));
    EXPECT_EQ(dark.err, "");
    // Darkness times alpha: the clear blue pixel stays clear.
    const CliResult mixed =
        RunCli({"image", picture, "--format", "a8", "--alpha-from", "darkness", "--as", "bin"});
    // (255 - 76) * 128 / 255 rounded, 255 - 150, clear; white, black, grey.
    EXPECT_EQ(mixed.out, Pixels({90, 105, 0, 0, 255, 127}));
}

// Rows padded with zeros to the stride, in the bytes and the descriptor; RGB565A8's alpha
// plane's rows half as long.
TEST_F(CliLvgl, RowsPaddedToTheStride) {
    const std::string opaque = dir.File("opaque.png");
    WriteBytes(opaque,
               RgbaPng(3, 2, Pixels({255, 0,   0,   255, 0, 255, 0, 255, 0,   0,   255, 255,
                                     255, 255, 255, 255, 0, 0,   0, 255, 128, 128, 128, 255})));
    const CliResult rgb565 =
        RunCli({"image", opaque, "--as", "lvgl", "--stride", "8", "--rule", "shift"});
    EXPECT_EQ(rgb565.status, 0) << rgb565.err;
    EXPECT_NE(rgb565.out.find(".header.stride = 8,"), std::string::npos) << rgb565.out;
    EXPECT_NE(rgb565.out.find("    0x00, 0xF8, 0xE0, 0x07, 0x1F, 0x00, 0x00, 0x00,\n"
                              "    0xFF, 0xFF, 0x00, 0x00, 0x10, 0x84, 0x00, 0x00,\n"),
              std::string::npos)
        << rgb565.out;
    const CliResult planar =
        RunCli({"image", picture, "--as", "lvgl", "--stride", "8", "--format", "rgb565a8"});
    EXPECT_EQ(planar.status, 0) << planar.err;
    EXPECT_NE(planar.out.find("    0x80, 0xFF, 0x00, 0x00,\n    0xFF, 0xFF, 0xFF, 0x00,\n"),
              std::string::npos)
        << planar.out;
    EXPECT_NE(planar.out.find("SIX_map[24]"), std::string::npos) << planar.out;
    const CliResult a1 =
        RunCli({"image", picture, "--as", "lvgl", "--stride", "4", "--format", "a1"});
    EXPECT_NE(a1.out.find("    0x40, 0x00, 0x00, 0x00,\n    0xE0, 0x00, 0x00, 0x00,\n"),
              std::string::npos)
        << a1.out;
}

// LVGL's binary image file: lv_image_header_t (magic 0x19, colour format, flags, width,
// height, stride, reserved), then the map's bytes.
TEST_F(CliLvgl, ABinaryImageFileIsTheHeaderThenTheMap) {
    const CliResult file =
        RunCli({"image", picture, "--as", "lvgl-bin", "--format", "rgb565a8", "--stride", "8"});
    EXPECT_EQ(file.status, 0) << file.err;
    const std::string header = Pixels({0x19, 0x14, 0, 0, 3, 0, 2, 0, 8, 0, 0, 0});
    const CliResult map =
        RunCli({"image", picture, "--as", "lvgl", "--format", "rgb565a8", "--stride", "8"});
    EXPECT_EQ(file.out.substr(0, 12), header);
    EXPECT_EQ(file.out.size(), 12u + 24u);
    EXPECT_EQ(file.out.substr(12, 8), Pixels({0x00, 0xF8, 0xE0, 0x07, 0x1F, 0x00, 0x00, 0x00}));
    EXPECT_NE(map.out.find("SIX_map[24]"), std::string::npos);
    // An indexed picture: I2 (0x08), its palette of four ARGB8888 entries first.
    const CliResult indexed =
        RunCli({"image", picture, "--as", "lvgl-bin", "--colors", "3", "--background", "#000000"});
    EXPECT_EQ(indexed.status, 0) << indexed.err;
    EXPECT_EQ(indexed.out.substr(0, 12), Pixels({0x19, 0x08, 0, 0, 3, 0, 2, 0, 1, 0, 0, 0}));
    EXPECT_EQ(indexed.out.size(), 12u + 16u + 2u);
    // A row wider than the header's 16-bit stride.
    const std::string wide = dir.File("wide.png");
    WriteBytes(wide, RgbaPng(16384, 1, std::string(16384 * 4, '\x7F')));
    const CliResult tooWide = RunCli({"image", wide, "--as", "lvgl-bin", "--format", "argb8888"});
    EXPECT_EQ(tooWide.status, 1);
    EXPECT_EQ(tooWide.err,
              wide + ": a row of 65536 bytes is more than LVGL 9's header holds (65535)" + kNl);
    EXPECT_EQ(tooWide.out, "");
}

// Compressed: the image's flags say so, and its data is lv_image_compressed_t (method, size
// compressed, size raw) and the data compressed.
TEST_F(CliLvgl, CompressedInLvglsLayout) {
    // Alpha 128, 255, 0, 255, 255, 255: three blocks as they are, then 255 three times.
    const CliResult rle =
        RunCli({"image", picture, "--as", "lvgl-bin", "--format", "a8", "--compress", "rle"});
    EXPECT_EQ(rle.status, 0) << rle.err;
    const std::string imageHeader = Pixels({0x19, 0x0E, 0x08, 0, 3, 0, 2, 0, 3, 0, 0, 0});
    const std::string compressedHeader = Pixels({1, 0, 0, 0, 6, 0, 0, 0, 6, 0, 0, 0});
    EXPECT_EQ(rle.out, imageHeader + compressedHeader + Pixels({0x83, 0x80, 0xFF, 0, 0x03, 0xFF}));
    // Fewer than 13 bytes: one LZ4 sequence of literals alone.
    const CliResult lz4 =
        RunCli({"image", picture, "--as", "lvgl", "--format", "a8", "--compress", "lz4"});
    EXPECT_EQ(lz4.status, 0) << lz4.err;
    EXPECT_NE(lz4.out.find("SIX_map[19] = {\n"
                           "    0x02, 0x00, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00, 0x06, 0x00, 0x00, "
                           "0x00, 0x60, 0x80, 0xFF, 0x00,\n"
                           "    0xFF, 0xFF, 0xFF,\n"),
              std::string::npos)
        << lz4.out;
    EXPECT_NE(lz4.out.find(".header.flags = LV_IMAGE_FLAGS_COMPRESSED,"), std::string::npos);
    EXPECT_NE(lz4.out.find("SIX: 6 bytes raw, 19 compressed with its header (317%)."),
              std::string::npos)
        << lz4.out;
    EXPECT_NE(lz4.out.find("LV_BIN_DECODER_RAM_LOAD"), std::string::npos);
}

// decode and preview show 5:6:5 values as bit repetition widens them, or as LVGL 9 does on a
// 24/32-bit display: r5 = 4 is #21 or #20, g6 = 16 is #41 or #40.
TEST_F(CliLvgl, WideningAsLvglShowsIt) {
    const CliResult repeat = RunCli({"decode", "0x2000", "0x0200"});
    EXPECT_EQ(repeat.out, "#210000 r5=4 g6=0 b5=0" + kNl + "#004100 r5=0 g6=16 b5=0" + kNl);
    const CliResult lvgl = RunCli({"decode", "--widen", "lvgl", "0x2000", "0x0200"});
    EXPECT_EQ(lvgl.status, 0) << lvgl.err;
    EXPECT_EQ(lvgl.out, "#200000 r5=4 g6=0 b5=0" + kNl + "#004000 r5=0 g6=16 b5=0" + kNl);
    const CliResult planes =
        RunCli({"decode", "--widen", "lvgl", "--format", "rgb565a8", "0x80FFFF"});
    EXPECT_EQ(planes.out, "#FFFFFF a8=128 r5=31 g6=63 b5=31" + kNl);
    // #214100 is r5 = 4, g6 = 16: the preview's right half shows it as LVGL does.
    const std::string dim = dir.File("dim.png");
    WriteBytes(dim, RgbaPng(1, 1, Pixels({0x21, 0x41, 0, 255})));
    const std::string shown = dir.File("shown.png"), lvglShown = dir.File("lvgl.png");
    EXPECT_EQ(RunCli({"preview", dim, "-o", shown}).status, 0);
    EXPECT_EQ(RunCli({"preview", dim, "--widen", "lvgl", "-o", lvglShown}).status, 0);
    EXPECT_NE(ReadBytes(shown), ReadBytes(lvglShown));
}

// --raw: the file's own bytes in the descriptor, checked as any picture first; RAW_ALPHA for a
// picture with transparency, its real size.
TEST_F(CliLvgl, RawIsTheFilesOwnBytes) {
    const std::string opaque = dir.File("opaque.png");
    const std::string opaqueBytes =
        RgbaPng(3, 1, Pixels({1, 2, 3, 255, 4, 5, 6, 255, 7, 8, 9, 255}));
    WriteBytes(opaque, opaqueBytes);
    for (const auto& [file, bytes, cf] :
         {std::tuple{picture, kSixPixels, "RAW_ALPHA"}, {opaque, opaqueBytes, "RAW"}}) {
        const CliResult r = RunCli({"image", file, "--as", "lvgl", "--raw", "--name", "PIC"});
        EXPECT_EQ(r.status, 0) << r.err;
        std::string hex;
        for (unsigned char c : bytes) {
            static const char kDigits[] = "0123456789ABCDEF";
            hex += std::string("0x") + kDigits[c >> 4] + kDigits[c & 15];
        }
        std::string written;
        for (std::size_t at = r.out.find("0x", r.out.find("PIC_map[")); at < r.out.find("};");
             at = r.out.find("0x", at + 4))
            written += r.out.substr(at, 4);
        EXPECT_EQ(written, hex);
        EXPECT_NE(r.out.find("PIC_map[" + std::to_string(bytes.size()) + "]"), std::string::npos);
        EXPECT_NE(r.out.find(std::string(".header.cf = LV_COLOR_FORMAT_") + cf + ",\n"),
                  std::string::npos)
            << r.out;
        EXPECT_NE(r.out.find(".header.stride = 0,\n"), std::string::npos);
    }
    // Not a picture, and a BMP, which LVGL reads from files only: nothing written.
    const std::string text = dir.File("text.png"), bmp = dir.File("pic.bmp");
    WriteBytes(text, "not a picture");
    const CliResult bad = RunCli({"image", text, "--as", "lvgl", "--raw"});
    EXPECT_EQ(bad.status, 1);
    EXPECT_EQ(bad.out, "");
    WriteBytes(bmp, std::string("BM\x3A\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0", 18) +
                        std::string("\x01\0\0\0\x01\0\0\0\x01\0\x18\0\0\0\0\0", 16) +
                        std::string(20, '\0') + std::string("\xFF\0\0\0", 4));
    const CliResult bmpRaw = RunCli({"image", bmp, "--as", "lvgl", "--raw"});
    EXPECT_EQ(bmpRaw.status, 1) << bmpRaw.out;
    EXPECT_NE(bmpRaw.err.find("reads from files only"), std::string::npos) << bmpRaw.err;
}

// LVGL's palettes are ARGB8888: an indexed picture's transparent pixels (alpha under 128) take
// one more entry, transparent, after the colours; the others their nearest colour.
TEST_F(CliLvgl, IndexedPicturesKeepTheirTransparency) {
    const std::string icon = dir.File("icon.png"), gpl = dir.File("two.gpl");
    WriteBytes(icon,
               RgbaPng(4, 1, Pixels({255, 0, 0, 255, 9, 9, 9, 0, 0, 255, 0, 255, 0, 250, 0, 100})));
    WriteBytes(gpl, "GIMP Palette\n255 0 0 red\n0 255 0 green\n");
    const CliResult r = RunCli({"image", icon, "--palette", gpl, "--as", "lvgl-bin"});
    EXPECT_EQ(r.status, 0) << r.err;
    // I2: red, green, the transparent entry, one unused; indices 0, 2, 1, 2.
    EXPECT_EQ(r.out, Pixels({0x19, 0x08, 0,   0, 4,   0, 1, 0, 1, 0, 0, 0, 0, 0,   255,
                             255,  0,    255, 0, 255, 0, 0, 0, 0, 0, 0, 0, 0, 0x26}));
    const CliResult text = RunCli({"image", icon, "--palette", gpl, "--as", "lvgl"});
    EXPECT_NE(text.out.find("ICON: its pixels of alpha under 128 take index 2, one more palette "
                            "entry, transparent"),
              std::string::npos)
        << text.out;
    // Other forms have no such entry: the picture is refused as before.
    const CliResult c = RunCli({"image", icon, "--palette", gpl, "--as", "c"});
    EXPECT_EQ(c.status, 1);
    // Chosen colours: one fewer, the last index the transparent one.
    const CliResult chosen = RunCli({"image", icon, "--colors", "4", "--as", "lvgl-bin"});
    EXPECT_EQ(chosen.status, 0) << chosen.err;
    EXPECT_EQ(chosen.out.substr(0, 2), Pixels({0x19, 0x08}));
    EXPECT_EQ(chosen.out.substr(12 + 8, 4), Pixels({0, 0, 0, 0}));
}

TEST_F(CliLvgl, WhatCannotGoTogether) {
    const struct {
        Args args;
        int status;
        std::string message;
    } cases[] = {
        {{"code", "--format", "a8", "#FF0000"},
         2,
         "tintora-cli: a8 holds alpha only, no colour: code takes a format with colour"},
        {{"decode", "--format", "a4", "0x3"},
         2,
         "tintora-cli: a4 holds alpha only, no colour: decode takes a format with colour"},
        {{"image", "six.png", "--format", "a8", "--dither", "ordered"},
         2,
         "tintora-cli: --dither spreads the error of colours, and a8 holds alpha only"},
        {{"image", "six.png", "--format", "a8", "--colors", "4"},
         2,
         "tintora-cli: --colors writes a palette of colours, and a8 holds alpha only"},
        {{"image", "six.png", "--alpha-from", "darkness"},
         2,
         "tintora-cli: --alpha-from goes with the formats of alpha only (a8, a4, a2, a1)"},
        {{"preview", "six.png", "--format", "argb8888", "--alpha-from", "alpha"},
         2,
         "tintora-cli: --alpha-from goes with the formats of alpha only (a8, a4, a2, a1)"},
        {{"image", "six.png", "six.png", "--as", "lvgl-bin", "--format", "argb8888"},
         2,
         "tintora-cli: --as lvgl-bin writes one picture's bytes; 2 are given"},
        {{"image", "six.png", "--as", "lvgl", "--format", "a2", "--bit-order", "lsb"},
         2,
         "tintora-cli: LVGL 9 takes the leftmost pixel in a byte's top bits: --bit-order lsb "
         "does not go with --as lvgl"},
        {{"image", "six.png", "--format", "a8", "--compress", "rle"},
         2,
         "tintora-cli: --compress writes LVGL's compressed layout: it goes with --as lvgl or "
         "lvgl-bin"},
        {{"image", "six.png", "--raw"},
         2,
         "tintora-cli: --raw puts the picture file's own bytes in LVGL's descriptor: it goes "
         "with --as lvgl"},
        {{"image", "six.png", "--as", "lvgl", "--raw", "--format", "argb8888"},
         2,
         "tintora-cli: --raw writes the picture file's own bytes: the options that make its "
         "pixels"},
        {{"image", "six.png", "--stride", "8"},
         2,
         "tintora-cli: --stride pads the rows of an LVGL image: it goes with --as lvgl or "
         "lvgl-bin"},
        {{"image", "six.png", "--as", "lvgl", "--stride", "0"},
         2,
         "tintora-cli: --stride takes a whole number of bytes from 1 to 65535, not '0'"},
        {{"image", "six.png", "--as", "lvgl", "--format", "argb1555", "--stride", "5"},
         1,
         "six.png: a row of 3 argb1555 pixels takes 6 bytes, more than --stride 5"},
        {{"image", "six.png", "--as", "lvgl", "--format", "argb1555", "--stride", "7"},
         1,
         "six.png: argb1555 values are 2 bytes: --stride must be even"},
        {{"image", "six.png", "--as", "lvgl", "--format", "rgb565a8", "--stride", "7"},
         1,
         "six.png: rgb565a8's alpha plane rows are half the stride (as LVGL reads them): "
         "--stride must be even"},
    };
    for (const auto& c : cases) {
        Args args = c.args;
        for (std::string& a : args)
            if (a == "six.png")
                a = picture;
        const CliResult r = RunCli(args);
        EXPECT_EQ(r.status, c.status) << c.message << "\n" << r.err;
        const std::string message =
            c.message.rfind("six.png", 0) == 0 ? picture + c.message.substr(7) : c.message;
        EXPECT_EQ(r.err.rfind(message, 0), 0u) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

} // namespace
