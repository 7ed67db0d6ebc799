// image, and preview of a picture, as a user runs them: what they write, and bad input
// refused with "FILE: what", status 1 and nothing written. The values themselves against
// other tools: check-images-against-tools.
#include "PngBytes.h"
#include "RunCli.h"
#include "ScratchDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using Args = std::vector<std::string>;

// Red, green, blue; white, black, #808080.
const std::string kSixColours =
    RgbaPng(3, 2, Pixels({255, 0,   0,   255, 0, 255, 0, 255, 0,   0,   255, 255,
                          255, 255, 255, 255, 0, 0,   0, 255, 128, 128, 128, 255}));

// Runs the command-line tool on pictures written to a scratch folder and checks its status,
// standard output, standard error and output file. The fixture writes a 3 x 2 PNG before each
// test, and a test either passes that path straight to RunCli or first overwrites it with other
// bytes. Accepted input is compared with exact text or bytes; refusals are told apart by status, 1
// for bad input and 2 for options that are refused. The tests of bad input also look at the output
// path afterwards, since a refusal has to leave it as it was.
class CliImage : public testing::Test {
protected:
    // The body runs after the members below have their initial values, so the path is already set
    // when the bytes go to it.
    CliImage() { WriteBytes(picture, kSixColours); }

    // Has to stay the first member: the two paths below are initialised in declaration order and
    // call dir.File.
    ScratchDir dir;
    std::string picture = dir.File("six.png");
    std::string output = dir.File("six.h");
};

// The whole path of the default output: text on standard output, then the same text through -o,
// then --check against an equal and a changed file. The run without -o is the reference for all
// the later comparisons, so it is asserted and not just expected.
TEST_F(CliImage, AHeaderOfTheValuesNamedAfterTheFile) {
    const CliResult r = RunCli({"image", picture});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // rfind with position 0 can match only at the start, so a result of 0 means "begins with". The
    // same idiom serves for messages further down.
    EXPECT_EQ(r.out.rfind("/*\n * Picture for rgb565 displays, made by tintora-cli.\n"
                          " * SIX: six.png, 3 x 2 pixels (PNG).\n",
                          0),
              0u);
    // The floor rule's 5:6:5 codes, as the window program makes them.
    EXPECT_NE(r.out.find("\n#include <stdint.h>\n\n#define SIX_WIDTH 3\n#define SIX_HEIGHT 2\n"
                         "static const uint16_t SIX[6] = {\n"
                         "    0xF800, 0x07E0, 0x001F,\n"
                         "    0xFFFF, 0x0000, 0x7BEF,\n"
                         "};\n"),
              std::string::npos)
        << r.out;
    // Line ends are a bare LF unless --eol asks for something else; the crlf case in the next test
    // is the counterpart.
    EXPECT_EQ(r.out.find('\r'), std::string::npos);
    // Walks the text line by line: end is the line feed that closes the line from start, and is
    // not counted, so a line may hold up to 100 characters. The limit covers the legend as well as
    // the array.
    for (std::size_t start = 0, end; start < r.out.size(); start = end + 1) {
        end = r.out.find('\n', start);
        EXPECT_LE(end - start, 100u) << r.out.substr(start, end - start);
    }

    // -o FILE holds the same; --check then agrees, and finds a change.
    ASSERT_EQ(RunCli({"image", picture, "-o", output}).status, 0);
    // Compared as bytes, so a line feed translated on its way to the file would show up here.
    EXPECT_EQ(ReadBytes(output), r.out);
    EXPECT_EQ(RunCli({"image", picture, "-o", output, "--check"}).status, 0);
    // One added line is enough to make --check disagree. The file then holds text that the tool
    // would never write itself, which lets the last line of the test tell "left alone" from
    // "written again".
    WriteBytes(output, r.out + "// mine\n");
    const CliResult changed = RunCli({"image", picture, "-o", output, "--check"});
    EXPECT_EQ(changed.status, 1);
    EXPECT_NE(changed.err.find("differs from what would be written"), std::string::npos);
    // --check only compares: even with -o given and a difference found, the edited file keeps its
    // added line.
    EXPECT_EQ(ReadBytes(output), r.out + "// mine\n");
}

// Each case adds options to the same picture and looks for fragments of the result, not the whole
// of it, so the legend can change without touching this table. In the grey1 pages case a byte is
// one column with the top row in bit 0: red over white gives 0x02, green over black 0x01, blue
// over #808080 0x02. In the lvgl case --swap puts the high byte first, so red 0xF800 becomes 0xF8,
// 0x00, and a row of 3 pixels of 2 bytes gives the stride of 6.
TEST_F(CliImage, EachFormOfOutput) {
    const struct {
        Args args;
        std::vector<std::string> holds;
    } cases[] = {
        {{"--as", "cpp", "--name", "icon"},
         {"constexpr unsigned icon_WIDTH = 3;", "constexpr uint16_t icon[6] = {"}},
        {{"--as", "rust", "--format", "rgb332", "--rule", "shift"},
         {"pub const SIX_WIDTH: usize = 3;", "pub static SIX: [u8; 6] = [\n    0xE0, 0x1C, 0x03,"}},
        {{"--progmem"},
         {"#if defined(__AVR__)\n#include <avr/pgmspace.h>\n", "SIX[6] PROGMEM = {"}},
        {{"--as", "lvgl", "--swap"},
         {"static const LV_ATTRIBUTE_MEM_ALIGN uint8_t SIX_map[12] = {\n    0xF8, 0x00, 0x07, "
          "0xE0,",
          ".header.cf = LV_COLOR_FORMAT_RGB565_SWAPPED,", ".header.stride = 6,"}},
        {{"--format", "grey1", "--rule", "round", "--layout", "pages"},
         {"static const uint8_t SIX[3] = {\n    0x02, 0x01, 0x02,\n};"}},
        {{"--guard=SIX_H", "--eol", "crlf"},
         {"#ifndef SIX_H\r\n#define SIX_H\r\n", "#endif /* SIX_H */\r\n"}},
    };
    for (const auto& c : cases) {
        Args args{"image", picture};
        // The case's options follow the picture's path, so the command line reads "image PICTURE
        // options".
        args.insert(args.end(), c.args.begin(), c.args.end());
        const CliResult r = RunCli(args);
        EXPECT_EQ(r.status, 0) << r.err;
        // The fragments are looked for independently: their order in the output is not checked.
        for (const std::string& text : c.holds)
            EXPECT_NE(r.out.find(text), std::string::npos) << c.args[0] << ": " << text << "\n"
                                                           << r.out;
    }
    // Raw bytes: the values as a little-endian memory holds them, and nothing else.
    const CliResult raw = RunCli({"image", picture, "--as", "bin", "--rule", "shift"});
    EXPECT_EQ(raw.status, 0);
    // Low byte first: red 0xF800 is 0x00, 0xF8. The last pixel shows the rule: shift makes 128
    // into 16, 32, 16, thus 0x8410, where the floor rule of the first test gives 15, 31, 15, thus
    // 0x7BEF.
    EXPECT_EQ(raw.out,
              Pixels({0x00, 0xF8, 0xE0, 0x07, 0x1F, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0x10, 0x84}));
}

// One picture taken three ways: refused by a format without alpha, flattened by --background, and
// stored with its alpha in argb4444.
TEST_F(CliImage, TransparencyIsKeptLaidOverTheBackgroundOrRefused) {
    // Replaces the fixture's picture under the same path: a fully transparent red pixel, then a
    // blue one with alpha 128.
    WriteBytes(picture, RgbaPng(2, 1, Pixels({255, 0, 0, 0, 0, 0, 255, 128})));
    const CliResult refused = RunCli({"image", picture, "-o", output});
    EXPECT_EQ(refused.status, 1);
    // Equality, not a search: the message has to be the only thing on standard error, with the
    // path in front and one line end behind.
    EXPECT_EQ(refused.err, picture +
                               ": has transparent pixels, which rgb565 cannot show: give "
                               "--background COLOUR to lay them over, or take a format "
                               "with alpha (argb1555, argb4444)" +
                               kNl);
    // The refusal comes with -o given, so it must not leave even an empty file there.
    EXPECT_FALSE(FileExists(output));
    // Over white: (v * a + 255 * (255 - a)) / 255, rounded: #FFFFFF and #7F7FFF.
    const CliResult laid =
        RunCli({"image", picture, "--background", "#FFFFFF", "--format", "rgb888", "--as", "bin"});
    EXPECT_EQ(laid.status, 0) << laid.err;
    // The second pixel worked through: red and green are (0 * 128 + 255 * 127) / 255 = 127, blue
    // stays 255. The first has alpha 0, so its red vanishes and only the white is left.
    EXPECT_EQ(laid.out, Pixels({255, 255, 255, 127, 127, 255}));
    const CliResult kept = RunCli({"image", picture, "--format", "argb4444", "--as", "bin"});
    EXPECT_EQ(kept.status, 0) << kept.err;
    // Codes 0x0F00 and 0x700F, low byte first. The fully transparent pixel keeps its red of 15,
    // and alpha 128 becomes 7, as 128 * 15 / 255 = 7.5 is floored.
    EXPECT_EQ(kept.out, Pixels({0x00, 0x0F, 0x0F, 0x70}));
}

// Bad input: the file and what is wrong with it, status 1, nothing on standard output, and
// -o FILE as it was (holding its old bytes, or still absent).
TEST_F(CliImage, BadInputWritesNothing) {
    const std::string bad = dir.File("bad.png");
    // The lengths are given because the pieces hold zero bytes, at which a string built from a
    // plain literal would end.
    const std::string rle = std::string("BM\0\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0", 18) +
                            std::string("\x02\0\0\0\x02\0\0\0\x01\0\x08\0\x01\0\0\0", 16) +
                            std::string(20, '\0') + std::string("\x02\0\0\x01", 4);
    // Two folders let the pictures' names differ in case alone even on a file system that ignores
    // case.
    MakeFolder(dir.File("a"));
    MakeFolder(dir.File("b"));
    // Deeper than a line of text is long: the path is still named whole.
    const std::string deep = dir.File(std::string(100, 'd'));
    MakeFolder(deep);
    // Plain text under a .png name: it is the content, not the extension, that has to decide
    // whether this is a picture.
    WriteBytes(PathIn(deep, "bad.png"), "GIMP Palette\n");
    WriteBytes(dir.File("a") + "/logo.png", kSixColours);
    WriteBytes(dir.File("b") + "/LOGO.png", kSixColours);
    // Each case is one way to be refused. The 20000 x 1 picture has far fewer than 16777216
    // pixels, so it is the limit on a side that stops it. logo.png and LOGO.png collide because
    // the array's name is the file's in capitals, and the later one is blamed. In the last case
    // the first picture is good, which shows that nothing is written until all the pictures have
    // been read.
    const struct {
        const char* what;
        std::string bytes; // written to bad.png, unless empty and the case says otherwise
        Args pictures;
        std::string message;
    } cases[] = {
        {"not a picture", "GIMP Palette\n", {bad}, bad + ": not a PNG, JPEG, BMP or GIF picture"},
        {"empty", "", {bad}, bad + ": empty file, not a picture"},
        {"in a deep folder",
         "-",
         {PathIn(deep, "bad.png")},
         PathIn(deep, "bad.png") + ": not a PNG, JPEG, BMP or GIF picture"},
        {"cut off",
         kSixColours.substr(0, kSixColours.size() - 30),
         {bad},
         bad + ": a cut-off PNG: the file ends before its pixels do"},
        {"over the limit",
         PngBytes(20000, 1, 8, 0, std::string(1, '\0')),
         {bad},
         bad + ": 20000 x 1 pixels, over the limit (sides up to 16384, 16777216 pixels in all)"},
        {"a kind the decoder cannot read",
         rle,
         {bad},
         bad +
             ": a BMP of a kind the decoder cannot read (stb_image: BMP type not supported: RLE)"},
        {"missing",
         "-",
         {dir.File("none.png")},
         dir.File("none.png") + ": cannot read: No such file or directory"},
        {"a folder", "-", {dir.File("a")}, dir.File("a") + ": a folder, not a picture"},
        {"names that collide",
         "-",
         {dir.File("a") + "/logo.png", dir.File("b") + "/LOGO.png"},
         dir.File("b") + "/LOGO.png: its array's name LOGO is also taken by " + dir.File("a") +
             "/logo.png (rename a file)"},
        {"the second of two bad",
         PngBytes(2, 2, 8, 0, std::string("\x07\x10\x20\0\x30\x40", 6)),
         {picture, bad},
         bad + ": a broken PNG (stb_image: Corrupt PNG)"},
    };
    // Unlike anything the tool would write, so any write to the output shows.
    const std::string old = "#define OLD 1\n";
    for (const auto& c : cases)
        for (bool outputExists : {true, false}) {
            // "-" marks a case that does not use bad.png, because its pictures are set up above or
            // are meant to be absent. Any other value is written before the run.
            if (c.bytes != "-")
                WriteBytes(bad, c.bytes);
            // Both starting states are set afresh on each pass, as the pass before may have left
            // the output in the other one.
            if (outputExists)
                WriteBytes(output, old);
            else
                std::remove(output.c_str());
            Args args{"image"};
            args.insert(args.end(), c.pictures.begin(), c.pictures.end());
            // The -o pair goes last on purpose: the second run below drops exactly these two
            // arguments.
            args.insert(args.end(), {"-o", output});
            const CliResult r = RunCli(args);
            EXPECT_EQ(r.status, 1) << c.what;
            EXPECT_EQ(r.out, "") << c.what;
            EXPECT_EQ(r.err, c.message + kNl) << c.what;
            // The output must exist afterwards just when it did before: neither created nor
            // deleted.
            EXPECT_EQ(FileExists(output), outputExists) << c.what;
            if (outputExists) {
                // Existing is not enough: a file truncated and then abandoned would still pass the
                // line above.
                EXPECT_EQ(ReadBytes(output), old) << c.what;
            }
            // The same command without its last two arguments, so the result would go to standard
            // output. That has to stay empty too, with no part of a header written before the
            // error is found.
            const CliResult toStdout = RunCli(Args(args.begin(), args.end() - 2));
            EXPECT_EQ(toStdout.status, 1) << c.what;
            EXPECT_EQ(toStdout.out, "") << c.what;
        }
}

// These combinations end with status 2, not the 1 of bad input. The test creates none of the named
// pictures, so the options have to be judged before a picture is opened: otherwise the complaint
// would be about an absent file.
TEST_F(CliImage, OptionsThatCannotGoTogetherAreUsageErrors) {
    const struct {
        Args args;
        std::string message;
    } cases[] = {
        {{"image"}, "image: no IMAGE given"},
        {{"image", "a.png", "b.png", "--name", "X"},
         "--name names the array of a single picture; 2 are given (each is named after its file)"},
        {{"image", "a.png", "--name", "int"}, "--name 'int' is a keyword"},
        {{"image", "a.png", "--layout", "pages"},
         "--layout pages puts 8 rows of 1-bit pixels in a byte; rgb565 pixels are not 1 bit (take "
         "grey1)"},
        {{"image", "a.png", "--format", "grey8", "--bit-order", "lsb"},
         "--bit-order orders the pixels that share a byte; grey8 has a byte or more a pixel (take "
         "grey1, grey2 or grey4)"},
        {{"image", "a.png", "--as", "rust", "--progmem"}, "--progmem goes with --as c or cpp only"},
        {{"image", "a.png", "b.png", "--as", "bin"},
         "--as bin writes one picture's bytes; 2 are given"},
        {{"image", "a.png", "--as", "lvgl", "--format", "rgb332"},
         "--as lvgl cannot take rgb332: LVGL 9 has no such colour format (it has RGB565, "
         "RGB565_SWAPPED, ARGB1555, ARGB4444, RGB888, ARGB8888, XRGB8888, ARGB8565, RGB565A8, "
         "L8, AL88, A8, A4, A2 and A1)"},
        {{"image", "a.png", "--as", "lvgl", "--format", "rgb888"},
         "--as lvgl cannot take rgb888: LVGL's RGB888 lies in memory as blue, green, red: add "
         "--bgr"},
        {{"image", "a.png", "--dither", "random"},
         "--dither takes none, floyd-steinberg, atkinson or ordered, not 'random'"},
        {{"image", "a.png", "--background", "#GG0000"}, "--background '#GG0000': "},
        {{"preview", "a.gpl", "--scale", "0"},
         "--scale takes a whole number from 1 to 64, not '0'"},
        // The output's options are checked alike for header and image.
        {{"image", "a.png", "--guard=1X", "-o", "x.h"}, "--guard '1X' is not a C identifier"},
        {{"image", "a.png", "--as", "bin", "--guard", "-o", "x.bin"},
         "--guard does not go with --as bin"},
        {{"image", "a.png", "--as", "rust", "--guard", "-o", "x.rs"},
         "--guard does not go with --as rust (Rust has no include guards)"},
        {{"image", "a.png", "--guard"},
         "--guard needs a NAME (--guard=NAME) when the output goes to standard output"},
        {{"image", "a.png", "--check"}, "--check needs -o FILE, the output to compare"},
    };
    // No output path is looked at here; the names after -o serve only to make the options
    // complete.
    for (const auto& c : cases) {
        const CliResult r = RunCli(c.args);
        EXPECT_EQ(r.status, 2) << c.message;
        // Only the beginning is compared, so a case may stop early, as the one for '#GG0000' does
        // after the colon, and the tool may add lines after its message.
        EXPECT_EQ(r.err.rfind("tintora-cli: " + c.message, 0), 0u) << r.err;
    }
}

// The sizes can be followed by hand. Turning 3 x 2 gives 2 x 3; fitting that in 4 x 4 scales by
// 4/3, to 2.67 x 4, which rounds to 3 x 4. Padding to 4 x 4 leaves one spare column, and half of
// it rounds up to 1, so the picture starts at (1, 0) with the background on its left.
TEST_F(CliImage, TheLegendGivesTheSizeAsStoredAndEveryStepInOrder) {
    const CliResult r =
        RunCli({"image", picture, "--rotate", "90", "--resize", "4x4", "--pad", "--upscale",
                "--filter", "nearest", "--background", "#000000", "--gamma", "2"});
    ASSERT_EQ(r.status, 0) << r.err;
    // Everything up to the end of the opening comment, so that a failure prints the legend without
    // the array.
    const std::string legend = r.out.substr(0, r.out.find("*/"));
    // The breaks inside the expected text are part of the check: they fix where the legend wraps
    // and how a continued line is indented.
    EXPECT_NE(
        legend.find(
            " * SIX: six.png, 4 x 4 pixels (PNG).\n"
            " * SIX: from 3 x 2 pixels as stored; turned 90 degrees clockwise (2 x 3); resized to "
            "3 x 4 (--fit\n *   contain in 4x4, filter nearest); padded to 4 x 4, the picture "
            "at (1, 0) (--gravity center), the\n *   rest --background; tone: gamma 2.\n"
            " * The steps run in this order: orientation, crop, rotate/flip, resize, background, "
            "tone, dithering,\n *   packing.\n"),
        std::string::npos)
        << legend;
    // Without a step, no word of them.
    EXPECT_EQ(RunCli({"image", picture}).out.find("steps"), std::string::npos);
}

// Several frames are no error by default: the status stays 0 and the notice goes to standard
// error, so raw bytes on standard output are not mixed with it.
TEST_F(CliImage, AGifOfSeveralFramesGivesItsFirstAndAWarning) {
    // Two 1 x 1 frames: black, then white; a global table of the two.
    const std::string gif = std::string("GIF89a\x01\0\x01\0\x80\0\0\0\0\0\xFF\xFF\xFF", 19) +
                            std::string("\x2C\0\0\0\0\x01\0\x01\0\0\x02\x02\x44\x01\0", 15) +
                            std::string("\x2C\0\0\0\0\x01\0\x01\0\0\x02\x02\x4C\x01\0", 15) + ";";
    WriteBytes(picture, gif);
    const CliResult r = RunCli({"image", picture, "--format", "grey8", "--as", "bin"});
    EXPECT_EQ(r.status, 0) << r.err;
    // One byte, for one 1 x 1 frame. Its value tells which frame was taken: black gives 0, while
    // the white second frame would give 255.
    EXPECT_EQ(r.out, std::string(1, '\0'));
    EXPECT_EQ(r.err,
              picture + ": warning: a GIF of several frames; only the first is converted" + kNl);
}

// The picture and its rgb332 version stand side by side with a gap of one pixel, and the gap is
// scaled along with them.
TEST_F(CliImage, PreviewOfAPictureIsAPngOfItBesideWhatTheDisplayShows) {
    const std::string png = dir.File("preview.png");
    const CliResult r =
        RunCli({"preview", picture, "--format", "rgb332", "--scale", "2", "-o", png});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string bytes = ReadBytes(png);
    // Asserted, because the offsets used next mean something only in a PNG.
    ASSERT_EQ(bytes.substr(0, 8), std::string("\x89PNG\r\n\x1A\n", 8));
    // IHDR: (3 + 1 + 3) x 2 pixels wide, 2 x 2 high.
    EXPECT_EQ(bytes.substr(16, 8), std::string("\0\0\0\x0E\0\0\0\x04", 8));
    const CliResult palette = RunCli({"preview", dir.File("none.gpl"), "--scale", "2"});
    // Status 2 marks this as a usage error; a path that cannot be read would give 1.
    EXPECT_EQ(palette.status, 2);
}

} // namespace

// Inputs published against stb_image's reader of animated GIFs (its issues 1538 and 1916: reads
// before the buffer under disposal 3). That reader is never called; the first frame through
// stb_image and every frame through our own decoder end cleanly, under the sanitizers too.
TEST_F(CliImage, GifsKnownToBreakStbsAnimationReaderEndCleanly) {
    // Kept byte for byte: the inputs matter for their exact malformed content, so they are not to
    // be tidied or regenerated.
    const unsigned char twoBack1916[] = {
        0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x30, 0x30, 0x30, 0x00, 0x80, 0x30, 0x30,
        0x30, 0x30, 0x30, 0x30, 0x30, 0x30, 0x2c, 0x30, 0x00, 0x30, 0x00, 0x30, 0x00,
        0x00, 0x00, 0x30, 0x00, 0x00, 0x21, 0xf9, 0x04, 0xef, 0x30, 0x30, 0x30, 0x00,
        0x2c, 0x30, 0x00, 0x00, 0x00, 0x30, 0x00, 0x30, 0x00, 0x30, 0x00, 0x30, 0xf9};
    const unsigned char twoBack1538[] = {
        0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0xbd, 0x00, 0xdf, 0x79, 0xa9, 0x97, 0x53, 0x43,
        0x05, 0xff, 0xbe, 0x21, 0x00, 0x30, 0x03, 0x01, 0x00, 0x21, 0x00, 0x2c, 0x00, 0x00,
        0x00, 0x00, 0xbd, 0x00, 0x3f, 0x71, 0x07, 0x00, 0x05, 0xff, 0xbe, 0x01, 0x00, 0x68,
        0x00, 0x21, 0xf9, 0x04, 0x2c, 0x0a, 0x00, 0x1f, 0x00, 0x2c, 0x00, 0x00, 0x00, 0x00,
        0xbd, 0x00, 0x71, 0x00, 0x00, 0x05, 0xff, 0xe0, 0x27, 0x8e, 0x64, 0x68};
    const std::string gif = dir.File("poc.gif");
    // Each input runs once with --frames first and once with all, as these take different
    // decoders. The first input converts with one and is refused by the other. The second is
    // refused both times because of its height: 31199 is over 16384, although 189 x 31199 is only
    // 5896611 pixels, and two frames of it are still under 16777216.
    const struct {
        std::string bytes;
        const char* frames;
        int status;
        std::string err;
    } cases[] = {
        {std::string(reinterpret_cast<const char*>(twoBack1916), sizeof twoBack1916), "first", 0,
         gif + ": warning: a GIF of several frames; only the first is converted"},
        {std::string(reinterpret_cast<const char*>(twoBack1916), sizeof twoBack1916), "all", 1,
         gif + ": a broken GIF (frame 1: an LZW code size of 0, not 2 to 8)"},
        {std::string(reinterpret_cast<const char*>(twoBack1538), sizeof twoBack1538), "first", 1,
         gif + ": 189 x 31199 pixels, over the limit (sides up to 16384, 16777216 pixels in all)"},
        {std::string(reinterpret_cast<const char*>(twoBack1538), sizeof twoBack1538), "all", 1,
         gif + ": 2 frames of 189 x 31199 pixels, over the limit (sides up to 16384, 16777216 "
               "pixels in all frames)"},
    };
    for (const auto& c : cases) {
        WriteBytes(gif, c.bytes);
        // The background is there so that transparent pixels cannot be the reason for a refusal:
        // the default rgb565 would turn them down.
        const CliResult r =
            RunCli({"image", gif, "--frames", c.frames, "--background", "#000000", "-o", output});
        EXPECT_EQ(r.status, c.status) << c.frames << ": " << r.err;
        EXPECT_EQ(r.err, c.err + kNl) << c.frames;
        // A file is left exactly when the run succeeded.
        EXPECT_EQ(FileExists(output), c.status == 0) << c.frames;
        // Without this the output of a successful case would still be there for the next one,
        // whose refusal expects none.
        std::remove(output.c_str());
    }
}
