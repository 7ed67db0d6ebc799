// u8g2's font format: small fonts worked out by hand from the format's description, byte for
// byte; what it cannot hold refused, naming the glyph and the field. Real fonts read back:
// check-fonts-against-freetype; compiled and looked up: compile-font-outputs.
#include "fontforms/U8g2Font.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

BitmapGlyph Glyph(char32_t code, unsigned width, unsigned height, int left, int top,
                  unsigned advance16, std::vector<std::uint8_t> levels) {
    BitmapGlyph g;
    g.code = g.drawn = code;
    g.width = width;
    g.height = height;
    g.left = left;
    g.top = top;
    g.advance16 = advance16;
    g.levels = std::move(levels);
    return g;
}

BitmapFont OneBitFont(std::vector<BitmapGlyph> glyphs) {
    BitmapFont font;
    font.size = 2;
    font.bpp = 1;
    font.ascender = 2;
    font.descender = 0;
    font.glyphs = std::move(glyphs);
    return font;
}

// The array's bytes, comments left out.
std::vector<unsigned> ArrayBytes(const std::string& text) {
    std::vector<unsigned> bytes;
    const std::size_t open = text.find("= {\n");
    const std::size_t close = text.find("\n};", open);
    std::string body = text.substr(open, close - open);
    for (std::size_t c = body.find("/*"); c != std::string::npos; c = body.find("/*"))
        body.erase(c, body.find("*/", c) + 2 - c);
    for (std::size_t at = body.find("0x"); at != std::string::npos; at = body.find("0x", at + 1))
        bytes.push_back(static_cast<unsigned>(std::stoul(body.substr(at, 4), nullptr, 16)));
    return bytes;
}

TEST(U8g2Font, SmallFontByHand) {
    // 'A': 2 x 2, pixels 1 0 / 0 1, advance 3; U+0100: 1 x 1, set, advance 1. Field widths: width
    // and height 2 bits, x and y 1 (0 is stored as 0 + 2^0), advance 3 (3 + 4 = 7, 1 + 4 = 5).
    // Runs of 'A' (zeros, ones): (0, 1), (2, 1); at 1 bit each (no pair makes fewer bytes, and
    // the narrowest win ties) (2, 1) is split into (1, 0), (1, 1). Bits from each byte's lowest:
    // 'A' 01 01 1 1 111 | 0 1 | 0 1 0 | 0 1 1 | 0 -> 0xFA 0x95 0x01;
    // U+0100 10 10 1 1 101 | 0 1 | 0 -> 0x75 0x05.
    const BitmapFont font =
        OneBitFont({Glyph('A', 2, 2, 0, 2, 48, {1, 0, 0, 1}), Glyph(0x100, 1, 1, 0, 1, 16, {1})});
    ASSERT_EQ(CheckU8g2Font(font), "");
    const std::string text = WriteU8g2Font(font, {"small_font", false, {"legend", "made by"}});
    const std::vector<unsigned> expected = {
        // header: 2 glyphs, mode 0, runs 1 and 1 bits, fields 2 2 1 1 3, box 2 x 2 at 0, 0,
        // 'A' 2 high, no 'g' nor '(' (the font's ascender 2 and descender 0), 'A' at 0, 'a' (none:
        // the end) at 5, the codes above U+00FF at 7
        0x02, 0x00, 0x01, 0x01, 0x02, 0x02, 0x01, 0x01, 0x03, 0x02, 0x02, 0x00, 0x00, 0x02, 0x00,
        0x02, 0x00, 0x00, 0x00, 0x00, 0x05, 0x00, 0x07, 0x41, 0x05, 0xFA, 0x95, 0x01, // 'A', 5
                                                                                      // bytes
        0x00, 0x00,                   // end of the codes to U+00FF
        0x00, 0x04, 0xFF, 0xFF,       // the one lookup entry: past the table, every code
        0x01, 0x00, 0x05, 0x75, 0x05, // U+0100, 5 bytes
        0x00, 0x00};                  // end
    EXPECT_EQ(ArrayBytes(text), expected);
    EXPECT_NE(text.find("const uint8_t small_font[41] U8G2_FONT_SECTION(\"small_font\") = {"),
              std::string::npos)
        << text;
}

TEST(U8g2Font, WhatItCannotHoldIsRefused) {
    std::vector<std::uint8_t> checkerboard(255 * 127);
    for (std::size_t p = 0; p < checkerboard.size(); ++p)
        checkerboard[p] = (p % 255 + p / 255) % 2;
    const struct {
        BitmapFont font;
        std::string problem;
    } cases[] = {
        {OneBitFont({}), "no glyphs: u8g2's font would hold none"},
        {OneBitFont({Glyph(0x10000, 1, 1, 0, 1, 16, {1})}), "U+10000: u8g2's codes end at U+FFFF"},
        {OneBitFont({Glyph('B', 256, 1, 0, 1, 16, std::vector<std::uint8_t>(256))}),
         "U+0042 'B': u8g2's glyph width would be 256, over its 8 bits"},
        {OneBitFont({Glyph('B', 1, 128, 0, 1, 16, std::vector<std::uint8_t>(128))}),
         "U+0042 'B': u8g2's glyph height would be 128, over its 127, a signed byte in its "
         "decoder"},
        {OneBitFont({Glyph('B', 1, 1, -129, 1, 16, {1})}),
         "U+0042 'B': u8g2's x offset would be -129, over its signed 8 bits"},
        {OneBitFont({Glyph('B', 1, 1, 0, 129, 16, {1})}),
         "U+0042 'B': u8g2's y offset would be 128, over its signed 8 bits"},
        {OneBitFont({Glyph('B', 1, 1, 0, 1, 128 * 16, {1})}),
         "U+0042 'B': u8g2's advance would be 128, over its signed 8 bits"},
        {OneBitFont(
             {Glyph(' ', 0, 0, 0, 0, 16, {}), Glyph('B', 255, 127, 0, 127, 16, checkerboard)}),
         "U+0042 'B': u8g2's jump to the next glyph would be 2029, over its one byte (255), with "
         "the run widths that make the longest glyph shortest"},
        {OneBitFont({Glyph('B', 1, 1, -128, 1, 16, {1}), Glyph('C', 1, 1, 127, 1, 16, {1})}),
         "U+0043 'C': u8g2's font box width would be 256, over its 8 bits"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckU8g2Font(c.font), c.problem);
}

} // namespace
