#include "ColorText.h"

#include <gtest/gtest.h>

namespace {

struct ColorCase {
    const char* text;
    bool ok;
    Rgb888 rgb;        // when ok
    const char* error; // otherwise
};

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
    const std::pair<const char*, int> cases[] = {
        {"0xF800", 0xF800}, {"f800", 0xF800}, {"0X1f", 0x1F}, {"0", 0},      {"FFFF", 0xFFFF},
        {"0x", -1},         {"10000", -1},    {"0xG", -1},    {"#F800", -1}, {"", -1},
    };
    for (const auto& [text, expected] : cases) {
        std::uint16_t code = 0;
        std::string error;
        EXPECT_EQ(ParseCode(text, code, error), expected >= 0) << text;
        if (expected >= 0)
            EXPECT_EQ(code, expected) << text;
        else
            EXPECT_EQ(error, "'" + std::string(text) + "' is not a 16-bit code (0xHHHH or HHHH)");
    }
}

TEST(ColorText, Formats) {
    EXPECT_EQ(FormatCode(0x001F), "0x001F");
    EXPECT_EQ(FormatCode(0xABCD), "0xABCD");
    EXPECT_EQ(FormatDecoded({8, 4, 8}, {1, 1, 1}), "#080408 r5=1 g6=1 b5=1");
}

} // namespace
