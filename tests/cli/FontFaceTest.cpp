// The font reader: the test fonts (tests/cli/fixtures/fonts, drawn by make-test-fonts) as they
// were made, and a table of hostile changes to them, each refused with its reason before
// stb_truetype reads what the change broke. Whole fonts against FreeType:
// check-fonts-against-freetype.
#include "fontfiles/FontFace.h"
#include "fontfiles/FontLimits.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace {

// A path that cannot be opened yields an empty string, not a failure here, so a wrong fixture name
// first shows as a refusal from Open.
std::string Fixture(const std::string& name) {
    std::ifstream in(std::string(TINTORA_CLI_FIXTURES) + "/fonts/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Big-endian, as font files store their numbers. Each byte goes through unsigned char first, since
// a plain char may be signed and 0xFF would spread its sign over the upper bits. Nothing checks
// the range: at + 1 must lie inside the string.
unsigned U16(const std::string& b, std::size_t at) {
    return static_cast<unsigned char>(b[at]) << 8 | static_cast<unsigned char>(b[at + 1]);
}

std::size_t U32(const std::string& b, std::size_t at) {
    return std::size_t{U16(b, at)} << 16 | U16(b, at + 2);
}

// Overwrites two bytes in place, so the file keeps its length and every other table its offset;
// 300 becomes 0x01 0x2C. No checksum is brought up to date, and the tests that expect Open to
// succeed after a change rely on it accepting that.
void Put16(std::string& b, std::size_t at, unsigned value) {
    b[at] = static_cast<char>(value >> 8);
    b[at + 1] = static_cast<char>(value);
}

// Where a table's record and its bytes lie in a single font.
std::size_t Record(const std::string& b, const std::string& tag) {
    // The count of tables is at byte 4, and the 16-byte records start at byte 12: tag, checksum,
    // offset, length. A tag has to be given with all four characters, trailing space included, as
    // in "CFF ".
    for (unsigned i = 0; i < U16(b, 4); ++i)
        if (b.compare(12 + 16 * i, 4, tag) == 0)
            return 12 + 16 * i;
    // This marks the test failed but does not stop it; the 0 returned only lets the caller go on.
    ADD_FAILURE() << "no table " << tag;
    return 0;
}

std::size_t Table(const std::string& b, const std::string& tag) {
    // Bytes 8 to 11 of a record hold the table's offset from the start of the file; its length
    // follows at 12.
    return U32(b, Record(b, tag) + 8);
}

// Where a glyph's outline begins in the test font's glyf (short loca).
std::size_t Glyph(const std::string& b, unsigned glyph) {
    // Short loca entries are 16 bits wide and hold half the offset, hence both factors of 2: an
    // entry of 50 means byte 100 of glyf.
    return Table(b, "glyf") + 2 * std::size_t{U16(b, Table(b, "loca") + 2 * glyph)};
}

// These must follow the order in which the fonts were drawn. A and B have one contour each, while
// C is a composite of the two, so changes to components aim at kC.
constexpr unsigned kA = 2, kB = 3, kC = 4; // glyphs of the test fonts

TEST(FontFace, ReadsTheTestFonts) {
    for (const char* name : {"test-glyf.ttf", "test-cff.otf"}) {
        FontFace face;
        std::string error;
        ASSERT_TRUE(face.Open(Fixture(name), 0, error)) << name << ": " << error;
        EXPECT_EQ(face.UnitsPerEm(), 1000u);
        EXPECT_EQ(face.GlyphOf('A'), kA);
        // A character the font does not map gives glyph 0, not an error.
        EXPECT_EQ(face.GlyphOf('Z'), 0u);
        EXPECT_EQ(face.Advance(kB), 700);
        int ascender = 0, descender = 0, gap = 0;
        face.VerticalMetrics(ascender, descender, gap);
        EXPECT_EQ(ascender, 800);
        EXPECT_EQ(descender, -200);
        EXPECT_EQ(face.Version(), "Version 1.000");
        // 'A' is the square 50..550 x 0..500: at 20 px an em, 1..11 x 0..10, wholly inside.
        GlyphImage a;
        ASSERT_TRUE(face.Render(kA, 20, a, error)) << error;
        EXPECT_EQ(a.width, 10u);
        EXPECT_EQ(a.height, 10u);
        EXPECT_EQ(a.left, 1);
        EXPECT_EQ(a.top, 10);
        for (std::uint8_t c : a.coverage)
            EXPECT_EQ(c, 255);
        GlyphImage space;
        ASSERT_TRUE(face.Render(face.GlyphOf(' '), 20, space, error));
        // A glyph without an outline still renders successfully, as an empty image; the product
        // lets either side be the one that is 0.
        EXPECT_EQ(space.width * space.height, 0u);
    }
    FontFace glyf;
    std::string error;
    ASSERT_TRUE(glyf.Open(Fixture("test-glyf.ttf"), 0, error));
    EXPECT_STREQ(glyf.Outlines(), "TrueType");
    EXPECT_EQ(glyf.Family(), "Tintora Test");
    // Kerning depends on the order of the pair: A before B draws together, B before A moves apart.
    EXPECT_EQ(glyf.Kerning(kA, kB), -100);
    EXPECT_EQ(glyf.Kerning(kB, kA), 50);
    EXPECT_EQ(glyf.Kerning(kA, kA), 0);
    // 'C': 'A' moved by (300, 100), and 'B' at half its size.
    GlyphImage c;
    // At 100 px one unit is 0.1 px. The moved A covers 350..850 x 100..600 units, so 35..85 x
    // 10..60 px, which sets the right edge and the top. The left edge at 0 and the lowest 5 of the
    // 65 rows, below the baseline, come from the halved B.
    ASSERT_TRUE(glyf.Render(kC, 100, c, error)) << error;
    EXPECT_EQ(c.left, 0);
    EXPECT_EQ(c.width, 85u);
    EXPECT_EQ(c.height, 65u);
    EXPECT_EQ(c.top, 60);
}

TEST(FontFace, ReadsEachFaceOfACollection) {
    const char* outlines[] = {"TrueType", "CFF"};
    for (unsigned face = 0; face < 2; ++face) {
        FontFace f;
        std::string error;
        ASSERT_TRUE(f.Open(Fixture("test-pair.ttc"), face, error)) << error;
        EXPECT_STREQ(f.Outlines(), outlines[face]);
        EXPECT_EQ(f.GlyphOf('B'), kB);
    }
    FontFace f;
    std::string error;
    // The first index past the end: faces count from 0, so 2 is refused in a collection of 2, as 1
    // is below in a single font.
    EXPECT_FALSE(f.Open(Fixture("test-pair.ttc"), 2, error));
    EXPECT_EQ(error, "--face 2: it holds 2 faces (0 to 1)");
    EXPECT_FALSE(f.Open(Fixture("test-glyf.ttf"), 1, error));
    EXPECT_EQ(error, "--face 1: it holds 1 face (0)");
}

TEST(FontFace, PassesOverACharacterMapOfVariationSequences) {
    // Its last Unicode map is one of variation sequences (format 14), which stb_truetype
    // would take; the reader takes the one before it, which maps the characters.
    FontFace face;
    std::string error;
    ASSERT_TRUE(face.Open(Fixture("test-variations.ttf"), 0, error)) << error;
    EXPECT_EQ(face.GlyphOf('A'), kA);
    EXPECT_EQ(face.GlyphOf('C'), kC);
}

TEST(FontFace, KernsFromGposWithoutAKernTable) {
    // A B: -100 and A A: -30 as pairs, [A C] [B]: +60 as classes in the next subtable, which
    // A B, taken by the first, does not reach.
    FontFace face;
    std::string error;
    ASSERT_TRUE(face.Open(Fixture("test-gpos.ttf"), 0, error)) << error;
    EXPECT_TRUE(face.HasKerning());
    EXPECT_EQ(face.Kerning(kA, kB), -100);
    EXPECT_EQ(face.Kerning(kA, kA), -30);
    EXPECT_EQ(face.Kerning(kC, kB), 60);
    EXPECT_EQ(face.Kerning(kB, kA), 0);
    EXPECT_TRUE(face.KernsFrom(kA));
    // KernsFrom asks about the first glyph of a pair, and B stands only second in this font's
    // pairs.
    EXPECT_FALSE(face.KernsFrom(kB));
    // Its lookup list moved past the table's end: no kerning, nothing read outside it.
    std::string bytes = Fixture("test-gpos.ttf");
    // Byte 8 of GPOS holds the lookup list's offset, counted from the table's start; 0xFFF0 puts
    // it 65520 bytes on.
    Put16(bytes, Table(bytes, "GPOS") + 8, 0xFFF0);
    // The font still opens, as broken kerning only counts as none. The same face is used again, so
    // the checks below also show that no pair of the font opened before survives.
    ASSERT_TRUE(face.Open(bytes, 0, error)) << error;
    EXPECT_FALSE(face.HasKerning());
    EXPECT_EQ(face.Kerning(kA, kB), 0);
}

// One row of the table: change edits a fresh copy of the named font, and error must equal the
// reader's whole message. what only labels a failure.
struct Hostile {
    const char* what;
    const char* font;
    std::function<void(std::string&)> change;
    const char* error;
};

TEST(FontFace, RefusesHostileFontsBeforeReadingThem) {
    // Offsets are those of the OpenType tables: head + 18 is the units per em, hhea + 34 the count
    // of advance widths, maxp + 4 the count of glyphs. Record + 14 is the low half of a table's
    // length, enough for a table under 64 KB. A loca of 4 bytes holds two short entries where five
    // glyphs need six, one more than the glyphs. A file cut to 150 bytes keeps the 12-byte header
    // and only eight whole records.
    const Hostile cases[] = {
        {"empty", "test-glyf.ttf", [](std::string& b) { b.clear(); }, "empty file, not a font"},
        {"text", "test-glyf.ttf", [](std::string& b) { b = "Hello, fonts!"; },
         "not a TrueType or OpenType font"},
        {"cut in its directory", "test-glyf.ttf", [](std::string& b) { b.resize(150); },
         "cut off in its table directory"},
        {"cut in its tables", "test-glyf.ttf", [](std::string& b) { b.resize(600); },
         "its kern table lies outside the file"},
        {"too many tables", "test-glyf.ttf", [](std::string& b) { Put16(b, 4, 300); },
         "more than 256 tables"},
        {"no em", "test-glyf.ttf", [](std::string& b) { Put16(b, Table(b, "head") + 18, 0); },
         "its units per em (0) are not 16 to 16384"},
        {"no advances", "test-glyf.ttf", [](std::string& b) { Put16(b, Table(b, "hhea") + 34, 0); },
         "its hhea table gives no advance widths"},
        {"more glyphs than metrics", "test-glyf.ttf",
         [](std::string& b) { Put16(b, Table(b, "maxp") + 4, 1000); },
         "its hmtx table is shorter than its glyphs need"},
        {"loca past its table", "test-glyf.ttf",
         [](std::string& b) { Put16(b, Record(b, "loca") + 14, 4); },
         "its loca table is shorter "
         "than what it must hold"},
        {"cmap's search fields", "test-glyf.ttf",
         [](std::string& b) {
             // The map's records are 8 bytes each from cmap + 4, with the subtable's offset,
             // counted from cmap, in their last four. Byte 8 of a format 4 subtable is its
             // searchRange. Every subtable is changed, so whichever one the reader picks is hit.
             const std::size_t cmap = Table(b, "cmap");
             for (unsigned r = 0; r < U16(b, cmap + 2); ++r)
                 Put16(b, cmap + U32(b, cmap + 4 + 8 * r + 4) + 8, 0x4000);
         },
         "its Unicode cmap's search fields disagree with its segment count"},
        {"CFF cut short", "test-cff.otf",
         [](std::string& b) { Put16(b, Record(b, "CFF ") + 14, 8); },
         "its CFF table points outside itself"},
    };
    for (const Hostile& c : cases) {
        std::string bytes = Fixture(c.font);
        c.change(bytes);
        FontFace face;
        std::string error;
        EXPECT_FALSE(face.Open(bytes, 0, error)) << c.what;
        EXPECT_EQ(error, c.error) << c.what;
    }
}

TEST(FontFace, RefusesHostileGlyphsBeforeDrawingThem) {
    // A glyph starts with a 10-byte header. In a composite the flags follow at 10 and the
    // component's glyph number at 12; in a simple glyph of one contour the contour's last point is
    // at 10 and the instruction length at 12. Claiming two contours for A makes that length, 0,
    // the second end after 3. The last row changes the loca entry after A's, where A ends: 0xFFFF
    // stands for byte 131070.
    const struct {
        const char* what;
        unsigned glyph;
        std::function<void(std::string&)> change;
        const char* error;
    } cases[] = {
        {"a component of itself", kC, [](std::string& b) { Put16(b, Glyph(b, kC) + 12, kC); },
         "components nested deeper than 8"},
        {"a component past the glyphs", kC,
         [](std::string& b) { Put16(b, Glyph(b, kC) + 12, 999); },
         "a component names glyph 999 of 5"},
        {"instructions past the glyph", kB,
         [](std::string& b) { Put16(b, Glyph(b, kB) + 12, 500); }, "its flags run past its bytes"},
        {"contours that end backwards", kA,
         [](std::string& b) {
             Put16(b, Glyph(b, kA), 2); // two contours: ends 3, then the instruction length 0
         },
         "its contours' ends do not increase"},
        {"an outline past glyf", kA,
         [](std::string& b) { Put16(b, Table(b, "loca") + 2 * kA + 2, 0xFFFF); },
         "its loca entry points outside the glyf table"},
    };
    for (const auto& c : cases) {
        std::string bytes = Fixture("test-glyf.ttf");
        c.change(bytes);
        FontFace face;
        std::string error;
        // Open must succeed here: damage inside one glyph is found only when that glyph is
        // rendered, so the font's other glyphs stay usable.
        ASSERT_TRUE(face.Open(bytes, 0, error)) << c.what << ": " << error;
        GlyphImage image;
        EXPECT_FALSE(face.Render(c.glyph, 16, image, error)) << c.what;
        EXPECT_EQ(error, c.error) << c.what;
    }
}

TEST(FontFace, RefusesAGlyphOverTheLimitOfASide) {
    FontFace face;
    std::string error;
    ASSERT_TRUE(face.Open(Fixture("test-glyf.ttf"), 0, error));
    GlyphImage image;
    EXPECT_TRUE(face.Render(kA, kMaxFontPixels, image, error)) << error;
    std::string bytes = Fixture("test-glyf.ttf");
    // 16 is the smallest value Open accepts, so only the limit on the image can refuse this font.
    Put16(bytes, Table(bytes, "head") + 18, 16); // 16 units an em: the square is 31 ems wide
    ASSERT_TRUE(face.Open(bytes, 0, error)) << error;
    // The square's 500 units over 16 an em are 31.25 ems, and 31.25 x 512 px gives the 16000 in
    // the message. With 1000 units an em the same size gave 256 pixels a side.
    EXPECT_FALSE(face.Render(kA, kMaxFontPixels, image, error));
    EXPECT_EQ(error, "a glyph of 16000 x 16000 pixels, over the limit of 2048 a side");
}

} // namespace
