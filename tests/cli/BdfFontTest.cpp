// The BDF reader: the test bitmap font (tests/cli/fixtures/fonts/test-bitmap.bdf, drawn by hand)
// as it was drawn, through the reader and through FontFace, and a table of broken and hostile
// fonts, each refused with its line and its reason. Whole fonts against FreeType's and Pillow's
// readers: check-fonts-against-freetype.
#include "fontfiles/BdfFont.h"
#include "fontfiles/FontFace.h"
#include "fontfiles/FontLimits.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

// The whole fixture as one string. A file that does not open yields an empty string, with no
// failure reported here.
std::string Fixture() {
    // Binary mode keeps the line ends as they are stored, on Windows too, so the reader gets the
    // file's own bytes.
    std::ifstream in(std::string(TINTORA_CLI_FIXTURES) + "/fonts/test-bitmap.bdf",
                     std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The glyph's pixels as rows of '#' and ' '.
std::string Art(const BdfGlyph& g) {
    std::string art;
    for (unsigned y = 0; y < g.height; ++y) {
        for (unsigned x = 0; x < g.width; ++x)
            art += g.Pixel(x, y) ? '#' : ' ';
        // Every row ends in a newline, the last one too, so the expected pictures must end in one
        // as well.
        art += '\n';
    }
    return art;
}

// Changes the first occurrence only, so a text that several glyphs share is changed in the first
// of them. If the text is missing, the failure names it and the unchanged text is returned; EXPECT
// is used because ASSERT cannot stand in a function that returns a value.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST(BdfFont, ReadsTheTestFont) {
    BdfFont font;
    std::string error;
    ASSERT_TRUE(ReadBdf(Fixture(), font, error)) << error;
    EXPECT_EQ(font.pixelSize, 12u);
    EXPECT_EQ(font.ascent, 10);
    EXPECT_EQ(font.descent, 3);
    EXPECT_EQ(font.family, "Test Bitmap");
    EXPECT_EQ(font.version, "1.0");
    EXPECT_EQ(font.name, "-Tintora-Test Bitmap-Medium-R-Normal--12-120-72-72-P-60-ISO10646-1");
    EXPECT_EQ(font.glyphs.size(), 8u); // nine, one of them unencoded
    // GlyphOf counts from 1 and gives 0 for a character without a glyph. Hence the 1 taken off to
    // index glyphs, and the ASSERT: a 0 here would index outside the vector.
    ASSERT_NE(font.GlyphOf('W'), 0u);
    const BdfGlyph& w = font.glyphs[font.GlyphOf('W') - 1];
    EXPECT_EQ(w.advance, 11);
    EXPECT_EQ(w.left, 1);
    EXPECT_EQ(w.bottom, 0);
    // Nine columns, one clear column to the left and one to the right: 1 + 9 + 1 is the advance of
    // 11.
    EXPECT_EQ(Art(w), "#       #\n#       #\n#       #\n#   #   #\n#   #   #\n#  # #  #\n"
                      "# #   # #\n##     ##\n#       #\n");
    const BdfGlyph& j = font.glyphs[font.GlyphOf('j') - 1];
    // Offsets may be negative: this glyph starts one pixel left of the pen position and reaches
    // two below the baseline.
    EXPECT_EQ(j.left, -1);
    EXPECT_EQ(j.bottom, -2);
    EXPECT_EQ(font.GlyphOf('B'), 0u);
    EXPECT_EQ(font.GlyphOf(0x10FFFF), 0u);
}

// The same font through the interface that outline fonts share. An em is 12 units and 12 pixels
// here, so metrics and advances come out in whole pixels.
TEST(BdfFont, FontFaceDrawsItAtItsSizeOnly) {
    FontFace face;
    std::string error;
    ASSERT_TRUE(face.Open(Fixture(), 0, error)) << error;
    EXPECT_EQ(face.BitmapSize(), 12u);
    EXPECT_EQ(face.UnitsPerEm(), 12u);
    EXPECT_EQ(face.Family(), "Test Bitmap");
    EXPECT_STREQ(face.Outlines(), "");
    // The gap starts at 1 so that the 0 expected below shows that VerticalMetrics has written it.
    int ascender = 0, descender = 0, gap = 1;
    face.VerticalMetrics(ascender, descender, gap);
    EXPECT_EQ(ascender, 10);
    // The sign turns over on the way: the reader's descent of 3, counted downwards, becomes a
    // descender of -3.
    EXPECT_EQ(descender, -3);
    EXPECT_EQ(gap, 0);
    const unsigned g = face.GlyphOf('g');
    EXPECT_EQ(face.Advance(g), 6);
    EXPECT_FALSE(face.HasKerning());
    EXPECT_EQ(face.Kerning(g, g), 0);
    GlyphImage image;
    ASSERT_TRUE(face.Render(g, 12, image, error)) << error;
    EXPECT_EQ(image.width, 5u);
    EXPECT_EQ(image.height, 8u);
    EXPECT_EQ(image.left, 0);
    EXPECT_EQ(image.top, 6); // BBX's y offset -2, 8 rows
    EXPECT_EQ(image.coverage[0], 0);
    EXPECT_EQ(image.coverage[1], 255); // " ####"
    // A pixel is either set or clear, so no grey level may appear, unlike in an antialiased
    // outline.
    for (std::uint8_t c : image.coverage)
        EXPECT_TRUE(c == 0 || c == 255);
    // One pixel off is already refused; the glyph is not scaled to the nearest size.
    EXPECT_FALSE(face.Render(g, 13, image, error));
    EXPECT_EQ(error, "a bitmap font of 12 pixels, drawn at no other size");
    EXPECT_FALSE(face.Open(Fixture(), 1, error));
    EXPECT_EQ(error, "--face 1: it holds 1 face (0)");
}

TEST(BdfFont, AFontWithoutPixelSizeOrAscentTakesThemFromSizeAndTheBox) {
    // No PIXEL_SIZE, FONT_ASCENT or FONT_DESCENT here, so all three must be derived. The text also
    // has CR LF line ends and a lowercase hex row, which the reader has to accept.
    const std::string text = "STARTFONT 2.1\r\nSIZE 10 96 96\r\nFONTBOUNDINGBOX 6 12 0 -3\r\n"
                             "CHARS 1\r\nSTARTCHAR a\r\nENCODING 97\r\nDWIDTH 6 0\r\n"
                             "BBX 6 1 0 0\r\nBITMAP\r\nfc\r\nENDCHAR\r\nENDFONT\r\n";
    BdfFont font;
    std::string error;
    ASSERT_TRUE(ReadBdf(text, font, error)) << error;
    EXPECT_EQ(font.pixelSize, 13u); // 10 points at 96 dpi: 13.3 pixels
    // The box is 12 rows high and starts 3 below the baseline, which leaves 12 - 3 = 9 above it.
    EXPECT_EQ(font.ascent, 9);
    EXPECT_EQ(font.descent, 3);
    // fc is 11111100 in bits: the width of 6 takes the six high bits, and the last two only fill
    // up the byte.
    EXPECT_EQ(Art(font.glyphs[0]), "######\n");
    // Points and resolutions at their largest: a product past 32 bits, refused as a size.
    EXPECT_FALSE(
        ReadBdf(Replaced(text, "SIZE 10 96 96", "SIZE 100000 100000 100000"), font, error));
    // 100000 * 100000 / 72 is 138888888.9, rounded to the nearest whole number just as 13.3 became
    // 13. A product cut to 32 bits would give some other number in this message.
    EXPECT_EQ(error, "a pixel size of 138888889, outside 1 to 512");
}

TEST(BdfFont, TheFirstOfTwoGlyphsOfOneCodeIsTaken) {
    // Both glyphs are built from this text and differ only in their row: 80 sets the single pixel,
    // 00 leaves it clear.
    const std::string glyph = "STARTCHAR x\nENCODING 65\nDWIDTH 1 0\nBBX 1 1 0 0\nBITMAP\n";
    const std::string text = "STARTFONT 2.1\nSTARTPROPERTIES 3\nPIXEL_SIZE 8\nFONT_ASCENT 7\n"
                             "FONT_DESCENT 1\nENDPROPERTIES\nCHARS 2\n" +
                             glyph + "80\nENDCHAR\n" + glyph + "00\nENDCHAR\nENDFONT\n";
    BdfFont font;
    std::string error;
    ASSERT_TRUE(ReadBdf(text, font, error)) << error;
    // Glyph numbers follow the file's order from 1, so the later glyph has not displaced the
    // earlier one.
    EXPECT_EQ(font.GlyphOf('A'), 1u);
}

TEST(BdfFont, BrokenAndHostileFontsAreRefusedWithTheirLine) {
    const std::string good = Fixture();
    // The test font with its first text replaced by the second.
    const auto changed = [&](const std::string& from, const std::string& to) {
        return Replaced(good, from, to);
    };
    // Keeps what stands before the first occurrence of the text and drops the text itself with all
    // that follows.
    const auto cut = [&](const std::string& after) { return good.substr(0, good.find(after)); };
    // One byte more than the limit allows. The limit is also written out in the expected message,
    // so a change of the constant needs a change there.
    const std::string line(kMaxBdfLineBytes + 1, 'x');
    const struct {
        std::string text;
        std::string error;
    } cases[] = {
        {"STARTFONT 3.0\n", "line 1: STARTFONT 3.0: only BDF 2.x is read"},
        {cut("STARTCHAR A"), "cut off after line 39, before ENDFONT"},
        {cut("ENDCHAR\nSTARTCHAR W"),
         "cut off after line 54, inside the glyph of line 40 (no ENDCHAR)"},
        {cut("CHARS 9"), "cut off after line 15, before its glyphs (no CHARS)"},
        {changed("BBX 7 9 0 0", "BBX 7 10 0 0"),
         "line 55: ENDCHAR after 9 of the 10 rows BBX gives the glyph"},
        {changed("BBX 7 9 0 0", "BBX 7 8 0 0"),
         "line 54: a row more than the 8 BBX gives the glyph, where ENDCHAR belongs"},
        {changed("BBX 7 9 0 0", "BBX 9 9 0 0"),
         "line 46: row 1 of the glyph has 2 hex digits; BBX's width 9 takes 4"},
        {changed("38\n44", "3G\n44"), "line 46: row 1 of the glyph: '3G' is not hex digits"},
        {changed("CHARS 9", "CHARS 8"), "line 131: more glyphs than CHARS says (8)"},
        {changed("CHARS 9", "CHARS 10"),
         "line 138: CHARS says 10 glyphs, but 9 came before ENDFONT"},
        {changed("CHARS 9", "CHARS 131073"),
         "line 16: CHARS takes the number of glyphs, 0 to 131072"},
        {changed("BBX 7 9 0 0", "BBX 2049 9 0 0"),
         "line 44: BBX: '2049' is no whole number from 0 to 2048"},
        {changed("BBX 7 9 0 0", "BBX 7 9 0 99999999999"),
         "line 44: BBX: '99999999999' is no whole number from -2048 to 2048"},
        {changed("BBX 7 9 0 0", "BBX 7 9 0"),
         "line 44: BBX takes four numbers: width, height, x and y offsets"},
        {changed("ENCODING 65", "ENCODING 1114112"),
         "line 41: ENCODING takes a code from 0 to 1114111 (0x10FFFF), or -1"},
        {changed("ENCODING 65\n", ""), "line 44: BITMAP of a glyph without ENCODING"},
        {changed("DWIDTH 8 0\n", ""), "line 44: BITMAP of a glyph without DWIDTH"},
        {changed("ENDCHAR\nSTARTCHAR W", "STARTCHAR W"),
         "line 55: STARTCHAR inside the glyph of line 40, which has no ENDCHAR"},
        {changed("ENDCHAR\nENDFONT", "ENDFONT"),
         "line 137: ENDFONT inside the glyph of line 131, which has no ENDCHAR"},
        {changed("SWIDTH 666 0\n", "KERN 1 2\n"), "line 42: 'KERN' is no keyword of a glyph"},
        {changed("PIXEL_SIZE 12", "PIXEL_SIZE 513"),
         "line 9: PIXEL_SIZE takes a whole number from 0 to 512"},
        {changed("PIXEL_SIZE 12", "PIXEL_SIZE 0"), "a pixel size of 0, outside 1 to 512"},
        {changed("COMMENT A", line), "line 2: longer than a line of BDF may be (4096 bytes)"},
        {Replaced(changed("\"ISO10646\"", "\"KOI8\""), "ENCODING \"1\"", "ENCODING \"R\""),
         "its characters are coded in 'KOI8-R' (CHARSET_REGISTRY, CHARSET_ENCODING); only "
         "Unicode's (ISO10646), ISO8859-1 and ASCII are read"},
    };
    // Font and error are new for each case, so a message left by the case before cannot pass for
    // this one's.
    for (const auto& c : cases) {
        BdfFont font;
        std::string error;
        EXPECT_FALSE(ReadBdf(c.text, font, error)) << c.error;
        EXPECT_EQ(error, c.error);
    }
}

} // namespace
