/*
 * Checks how colours and codes are read from text and written back, mostly by tables that give an
 * input with its exact result or message. ParseColor and ParseCode return whether the text was
 * taken and leave the value or the reason in variables of the caller. A code means something only
 * with a pixel format, which sets how many digits it may have and which bits may be set.
 * FormatCode and FormatDecoded go the other way, from numbers to text.
 */
#include "color/ColorText.h"

#include <gtest/gtest.h>

namespace {

// Which of the last two fields counts depends on ok; the other is only a filler and is not
// compared.
struct ColorCase {
    const char* text;
    bool ok;
    Rgb888 rgb;        // when ok
    const char* error; // otherwise
};

// The limits lie between neighbouring rows: 255 is taken and 256 refused. 99999999999 does not fit
// in 32 bits, yet has to be quoted whole and not wrap round to a small channel. A minus sign makes
// the text no colour at all, not a value out of range.
const ColorCase kColorCases[] = {
    {"#FF8000", true, {255, 128, 0}, ""},
    {"ff8000", true, {255, 128, 0}, ""},
    {"0x123456", true, {0x12, 0x34, 0x56}, ""},
    {"0XabCdEf", true, {0xAB, 0xCD, 0xEF}, ""},
    {"18,52,86", true, {18, 52, 86}, ""},
    {"0, 0 ,255", true, {0, 0, 255}, ""},
    {"255,255,255", true, {255, 255, 255}, ""},
    {"256,0,0", false, {}, "channel value 256 is above 255"},
    {"0,0,99999999999", false, {}, "channel value 99999999999 is above 255"},
    {"#FFF", false, {}, "'#FFF' is not a colour (#RRGGBB, RRGGBB, 0xRRGGBB or R,G,B)"},
    {"#GG0000", false, {}, "'#GG0000' is not a colour (#RRGGBB, RRGGBB, 0xRRGGBB or R,G,B)"},
    {"1,2", false, {}, "'1,2' is not a colour (#RRGGBB, RRGGBB, 0xRRGGBB or R,G,B)"},
    {"1,2,3,4", false, {}, "'1,2,3,4' is not a colour (#RRGGBB, RRGGBB, 0xRRGGBB or R,G,B)"},
    {"-1,2,3", false, {}, "'-1,2,3' is not a colour (#RRGGBB, RRGGBB, 0xRRGGBB or R,G,B)"},
    {"1,,3", false, {}, "'1,,3' is not a colour (#RRGGBB, RRGGBB, 0xRRGGBB or R,G,B)"},
    {"#1234567", false, {}, "'#1234567' is not a colour (#RRGGBB, RRGGBB, 0xRRGGBB or R,G,B)"},
    {"", false, {}, "'' is not a colour (#RRGGBB, RRGGBB, 0xRRGGBB or R,G,B)"},
};

TEST(ColorText, ColorsInEveryFormAndTheirErrors) {
    for (const ColorCase& c : kColorCases) {
        SCOPED_TRACE(c.text);
        // Starts from a colour that no row expects, so a parser that returned true without storing
        // anything would fail.
        Rgb888 rgb{1, 2, 3};
        std::string error;
        ASSERT_EQ(ParseColor(c.text, rgb, error), c.ok);
        if (c.ok) {
            EXPECT_EQ(rgb.r, c.rgb.r);
            EXPECT_EQ(rgb.g, c.rgb.g);
            EXPECT_EQ(rgb.b, c.rgb.b);
        } else {
            EXPECT_EQ(error, c.error);
        }
    }
}

TEST(ColorText, Codes) {
    // The expected code is an int so that -1 can mark a refusal. Fewer digits than the format
    // holds are fine, as in "0X1f", but a prefix alone or a fifth digit is not.
    const std::pair<const char*, int> cases[] = {
        {"0xF800", 0xF800}, {"f800", 0xF800}, {"0X1f", 0x1F}, {"0", 0},      {"FFFF", 0xFFFF},
        {"0x", -1},         {"10000", -1},    {"0xG", -1},    {"#F800", -1}, {"", -1},
    };
    for (const auto& [text, expected] : cases) {
        std::uint32_t code = 0;
        std::string error;
        EXPECT_EQ(ParseCode(text, DefaultPixelFormat(), {}, code, error), expected >= 0) << text;
        if (expected >= 0)
            EXPECT_EQ(code, static_cast<std::uint32_t>(expected)) << text;
        else
            EXPECT_EQ(error, "'" + std::string(text) + "' is not a 16-bit code (0xHHHH or HHHH)");
    }
}

// A code of another format: as many digits as its storage, and no bit it leaves unused.
TEST(ColorText, CodesOfOtherFormats) {
    // Two checks are told apart: 0x100 is too long for the 8 bits of rgb332, while 0xFC8001 fits
    // the 24 bits of rgb666 but sets the lowest bit of the blue byte, which that format leaves 0.
    const struct {
        const char* format;
        const char* text;
        const char* error; // null: taken
    } cases[] = {
        {"rgb888", "0xFF8000", nullptr},
        {"rgb888", "0x1FF8000", "'0x1FF8000' is not a 24-bit code (0xHHHHHH or HHHHHH)"},
        {"rgb332", "0x100", "'0x100' is not an 8-bit code (0xHH or HH)"},
        {"rgb666", "0xFC8000", nullptr},
        {"rgb666", "0xFC8001",
         "'0xFC8001' sets bits that rgb666 does not use: bits 23-18 red, 15-10 green, 7-2 blue; "
         "the low 2 of each byte 0"},
        {"rgb555", "0x7FFF", nullptr},
        {"rgb555", "0x8000",
         "'0x8000' sets bits that rgb555 does not use: bit 15 unused (0), bits 14-10 red, 9-5 "
         "green, 4-0 blue"},
        {"grey4", "0x0F", nullptr},
        {"grey4", "0x10",
         "'0x10' sets bits that grey4 does not use: bits 7-4 unused (0), bits 3-0 grey level"},
    };
    for (const auto& c : cases) {
        std::uint32_t code = 0;
        std::string error;
        EXPECT_EQ(ParseCode(c.text, *FindPixelFormat(c.format), {}, code, error), !c.error)
            << c.text;
        EXPECT_EQ(error, c.error ? c.error : "") << c.text;
    }
}

TEST(ColorText, Formats) {
    EXPECT_EQ(FormatCode(0x001F), "0x001F");
    EXPECT_EQ(FormatCode(0xABCD), "0xABCD");
    EXPECT_EQ(FormatCode(0x9, *FindPixelFormat("grey4"), false), "0x09");
    EXPECT_EQ(FormatCode(0xFC8000, *FindPixelFormat("rgb666"), false), "0xFC8000");
    EXPECT_EQ(FormatCode(0xF800, DefaultPixelFormat(), true), "63488");
    // The fields are alpha, red, green, blue and grey, as the next two lines bear out. A 1 in five
    // bits widens to 8 and in six bits to 4, hence #080408.
    EXPECT_EQ(FormatDecoded(DefaultPixelFormat(), {0, 1, 1, 1, 0}), "#080408 r5=1 g6=1 b5=1");
    EXPECT_EQ(FormatDecoded(*FindPixelFormat("argb4444"), {15, 15, 8, 0, 0}),
              "#FF8800 a4=15 r4=15 g4=8 b4=0");
    // Grey level 2 of 0 to 3 is 170 of 255, which is AA in each channel.
    EXPECT_EQ(FormatDecoded(*FindPixelFormat("grey2"), {0, 0, 0, 0, 2}), "#AAAAAA grey2=2");
}

} // namespace
