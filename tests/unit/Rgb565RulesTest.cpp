#include "PixelFormat.h"

#include "ColorCode.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace {

constexpr ScaleRule kRules[] = {ScaleRule::Floor, ScaleRule::Shift, ScaleRule::Round};

struct Rgb565Fields {
    unsigned r5; // 0-31
    unsigned g6; // 0-63
    unsigned b5; // 0-31
};

// Blue in the top five bits, the two bytes exchanged.
struct CodeLayout {
    bool bgr = false;
    bool swap = false;
};

// The rgb565 row of the pixel formats, as the command line and headers use it.
std::uint32_t EncodeColor(Rgb888 c, ScaleRule rule, CodeLayout layout) {
    return EncodePixel(DefaultPixelFormat(), {rule, layout.bgr, layout.swap}, c);
}

// The colour a display shows for the fields.
Rgb888 WidenFields(Rgb565Fields f) {
    PixelFields fields;
    fields.red = f.r5;
    fields.green = f.g6;
    fields.blue = f.b5;
    return ShownColor(DefaultPixelFormat(), fields);
}

Rgb565Fields UnpackCode(std::uint32_t code, CodeLayout layout) {
    PixelFields f;
    EXPECT_TRUE(
        UnpackPixel(DefaultPixelFormat(), {ScaleRule::Floor, layout.bgr, layout.swap}, code, f));
    return {f.red, f.green, f.blue};
}

// Each rule from its own definition, in floating point or plain division.
unsigned ExpectedLevel(ScaleRule rule, unsigned v, unsigned levels) {
    switch (rule) {
    case ScaleRule::Floor:
        return static_cast<unsigned>(std::floor(v * double(levels) / 255.0));
    case ScaleRule::Shift:
        return v / (256 / (levels + 1));
    case ScaleRule::Round:
        return static_cast<unsigned>(std::lround(v * double(levels) / 255.0));
    }
    return 0;
}

TEST(Rgb565Rules, FloorIsTheWindowProgramsRuleForEveryColor) {
    for (std::uint32_t color = 0; color < (1u << 24); ++color) {
        const Rgb888 c{color & 0xFF, (color >> 8) & 0xFF, color >> 16};
        if (EncodeColor(c, ScaleRule::Floor, {}) != ColorToCode(color))
            FAIL() << "colour 0x" << std::hex << color;
    }
}

TEST(Rgb565Rules, EveryChannelValueUnderEveryRuleMatchesItsDefinition) {
    for (ScaleRule rule : kRules) {
        for (unsigned v = 0; v < 256; ++v) {
            SCOPED_TRACE("rule " + std::to_string(int(rule)) + ", value " + std::to_string(v));
            const unsigned r5 = ExpectedLevel(rule, v, 31), g6 = ExpectedLevel(rule, v, 63);
            EXPECT_EQ(EncodeColor({v, 0, 0}, rule, {}), r5 << 11);
            EXPECT_EQ(EncodeColor({0, v, 0}, rule, {}), g6 << 5);
            EXPECT_EQ(EncodeColor({0, 0, v}, rule, {}), r5);
        }
    }
}

// Named colours as display libraries define them (TFT_eSPI, Adafruit GFX and friends publish
// the RGB beside each code); the other rules' codes worked out by hand.
struct NamedColor {
    const char* name;
    Rgb888 rgb;
    std::uint16_t floor, shift, round;
};

const NamedColor kNamedColors[] = {
    {"NAVY", {0, 0, 128}, 0x000F, 0x0010, 0x0010},          // libraries: 0x000F
    {"DARKGREEN", {0, 128, 0}, 0x03E0, 0x0400, 0x0400},     // 0x03E0
    {"DARKCYAN", {0, 128, 128}, 0x03EF, 0x0410, 0x0410},    // 0x03EF
    {"MAROON", {128, 0, 0}, 0x7800, 0x8000, 0x8000},        // 0x7800
    {"PURPLE", {128, 0, 128}, 0x780F, 0x8010, 0x8010},      // 0x780F
    {"OLIVE", {128, 128, 0}, 0x7BE0, 0x8400, 0x8400},       // 0x7BE0
    {"DARKGREY", {128, 128, 128}, 0x7BEF, 0x8410, 0x8410},  // 0x7BEF
    {"SILVER", {192, 192, 192}, 0xBDF7, 0xC618, 0xBDF7},    // 0xC618 (also old LIGHTGREY)
    {"LIGHTGREY", {211, 211, 211}, 0xCE99, 0xD69A, 0xD69A}, // 0xD69A
    {"ORANGE", {255, 165, 0}, 0xFD00, 0xFD20, 0xFD20},      // 0xFD20
    {"PINK", {255, 192, 203}, 0xFDF8, 0xFE19, 0xFDF9},      // 0xFE19
    {"GOLD", {255, 215, 0}, 0xFEA0, 0xFEA0, 0xFEA0},        // 0xFEA0
    {"WHITE", {255, 255, 255}, 0xFFFF, 0xFFFF, 0xFFFF},
};

TEST(Rgb565Rules, NamedColorsOfDisplayLibrariesUnderEachRule) {
    for (const NamedColor& c : kNamedColors) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EncodeColor(c.rgb, ScaleRule::Floor, {}), c.floor);
        EXPECT_EQ(EncodeColor(c.rgb, ScaleRule::Shift, {}), c.shift);
        EXPECT_EQ(EncodeColor(c.rgb, ScaleRule::Round, {}), c.round);
    }
}

TEST(Rgb565Rules, SwapAndBgrMoveTheFields) {
    struct Case {
        Rgb888 rgb;
        CodeLayout layout;
        std::uint16_t code;
    };
    const Case cases[] = {
        {{255, 0, 0}, {false, false}, 0xF800}, {{255, 0, 0}, {true, false}, 0x001F},
        {{255, 0, 0}, {false, true}, 0x00F8},  {{255, 0, 0}, {true, true}, 0x1F00},
        {{0, 0, 255}, {true, false}, 0xF800},  {{0, 255, 0}, {true, true}, 0xE007},
        {{0, 0, 128}, {false, true}, 0x0F00},  {{18, 52, 86}, {false, false}, 0x118A},
        {{18, 52, 86}, {true, false}, 0x5182}, {{18, 52, 86}, {false, true}, 0x8A11},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EncodeColor(c.rgb, ScaleRule::Floor, c.layout), c.code)
            << c.rgb.r << "," << c.rgb.g << "," << c.rgb.b << " bgr " << c.layout.bgr << " swap "
            << c.layout.swap;
}

TEST(Rgb565Rules, WideningRepeatsTheTopBits) {
    for (unsigned v = 0; v < 32; ++v)
        EXPECT_EQ(WidenFields({v, 0, v}).r, (v << 3) | (v >> 2));
    for (unsigned v = 0; v < 64; ++v)
        EXPECT_EQ(WidenFields({0, v, 0}).g, (v << 2) | (v >> 4));
    const Rgb888 top = WidenFields({31, 63, 31});
    EXPECT_EQ(top.r + top.g + top.b, 3u * 255u);
}

// Every code survives decode and encode under the rules that read the top bits or the nearest
// level, in every layout; the floor rule falls one level short on most of them.
TEST(Rgb565Rules, DecodeRoundTrips) {
    const CodeLayout layouts[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    int floorMisses = 0;
    for (const CodeLayout& layout : layouts) {
        for (unsigned code = 0; code < 0x10000; ++code) {
            const Rgb888 shown = WidenFields(UnpackCode(static_cast<std::uint16_t>(code), layout));
            ASSERT_EQ(EncodeColor(shown, ScaleRule::Shift, layout), code);
            ASSERT_EQ(EncodeColor(shown, ScaleRule::Round, layout), code);
            floorMisses += EncodeColor(shown, ScaleRule::Floor, layout) != code;
        }
    }
    EXPECT_GT(floorMisses, 0);
    // 0x0821 (levels 1, 1, 1) shows as #080408, which the floor rule takes back to black.
    const Rgb888 shown = WidenFields(UnpackCode(0x0821, {}));
    EXPECT_EQ(shown.r, 8u);
    EXPECT_EQ(shown.g, 4u);
    EXPECT_EQ(EncodeColor(shown, ScaleRule::Floor, {}), 0x0000);
}

} // namespace
