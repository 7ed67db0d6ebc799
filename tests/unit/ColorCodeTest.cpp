/*
 * Checks ColorToCode, which packs a 24-bit colour with red in the low byte into 16 bits: red in
 * the top five, green in the middle six, blue in the low five. Each channel is scaled by 31 or 63
 * over 255 and cut off, not rounded. Worked examples and thresholds pin single values, while the
 * double calculation and the integer rule are compared over whole ranges. Other tests show that
 * stray high bits and neighbouring channels have no influence.
 */
#include "ColorCode.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

struct Example {
    ColorRef color;
    std::uint16_t code;
};

TEST(ColorToCode, GivesTheCodeOfEveryWorkedExample) {
    // 0x00563412 has red 18, green 52 and blue 86, which give levels 2, 12 and 10, and so 2 << 11
    // | 12 << 5 | 10 = 0x118A.
    const Example examples[] = {
        {0x00FFFFFF, 0xFFFF}, {0x00000000, 0x0000}, {0x000000FF, 0xF800}, {0x0000FF00, 0x07E0},
        {0x00FF0000, 0x001F}, {0x00808080, 0x7BEF}, {0x007F7F7F, 0x7BEF}, {0x00C0C0C0, 0xBDF7},
        {0x00FEFEFE, 0xF7DE}, {0x000080FF, 0xFBE0}, {0x00563412, 0x118A}, {0x00080408, 0x0000},
        {0x00090509, 0x0821},
    };
    for (const Example& e : examples)
        EXPECT_EQ(ColorToCode(e.color), e.code) << std::hex << "colour 0x" << e.color;
}

// Level of one channel at the values around each threshold.
struct Threshold {
    int shift; // 0 red, 8 green, 16 blue
    unsigned channel;
    unsigned level;
};

unsigned LevelOf(std::uint16_t code, int shift) {
    switch (shift) {
    case 0:
        return code >> 11;
    case 8:
        return (code >> 5) & 0x3F;
    default:
        return code & 0x1F;
    }
}

TEST(ColorToCode, LevelsBeginAtTheirThresholds) {
    // Red 8 gives 8 * 31 / 255 = 0 and red 9 gives 279 / 255 = 1; green, with 63 steps, reaches 1
    // at 5 already.
    const Threshold cases[] = {
        {0, 8, 0},     {0, 9, 1},     {0, 16, 1},   {0, 17, 2},   {0, 32, 3},   {0, 33, 4},
        {0, 246, 29},  {0, 247, 30},  {0, 254, 30}, {0, 255, 31}, {16, 8, 0},   {16, 9, 1},
        {16, 254, 30}, {16, 255, 31}, {8, 4, 0},    {8, 5, 1},    {8, 8, 1},    {8, 9, 2},
        {8, 84, 20},   {8, 85, 21},   {8, 89, 21},  {8, 90, 22},  {8, 169, 41}, {8, 170, 42},
        {8, 250, 61},  {8, 251, 62},  {8, 254, 62}, {8, 255, 63},
    };
    for (const Threshold& t : cases)
        EXPECT_EQ(LevelOf(ColorToCode(t.channel << t.shift), t.shift), t.level)
            << "shift " << t.shift << " channel " << t.channel;
}

TEST(ColorToCode, IgnoresBitsAboveTheBlueByte) {
    for (ColorRef high : {0x01000000u, 0x80000000u, 0xFF000000u})
        for (ColorRef color : {0x00000000u, 0x00563412u, 0x00FFFFFFu, 0x00080408u})
            EXPECT_EQ(ColorToCode(high | color), ColorToCode(color));
    EXPECT_EQ(ColorToCode(0xFFFFFFFFu), 0xFFFF);
}

// The scaling in IEEE doubles: times the double nearest 1/255, then times the level count,
// truncated. The integer rule must agree with it for every channel value.
unsigned DoubleSteps(unsigned channel, double levels) {
    std::uint64_t bits = 0x3F70101010101010ull;
    double k;
    std::memcpy(&k, &bits, sizeof k);
    // volatile makes each product a stored double, so neither extra precision nor a merged
    // multiplication can change the truncated result.
    volatile double t = channel * k;
    volatile double u = t * levels;
    return static_cast<unsigned>(u);
}

TEST(ColorToCode, AgreesWithTheDoubleStepsForEveryChannelValue) {
    for (unsigned c = 0; c < 256; ++c) {
        EXPECT_EQ(LevelOf(ColorToCode(c), 0), DoubleSteps(c, 31.0)) << "red " << c;
        EXPECT_EQ(LevelOf(ColorToCode(c << 8), 8), DoubleSteps(c, 63.0)) << "green " << c;
        EXPECT_EQ(LevelOf(ColorToCode(c << 16), 16), DoubleSteps(c, 31.0)) << "blue " << c;
    }
}

// The scaling as plain integer division, per channel, against the code of every 24-bit colour.
TEST(ColorToCode, EveryColorMatchesTheIntegerRule) {
    std::uint32_t mismatches = 0;
    ColorRef first = 0;
    for (ColorRef color = 0; color < (1u << 24); ++color) {
        const unsigned r = color & 0xFF, g = (color >> 8) & 0xFF, b = color >> 16;
        const unsigned expected = (r * 31 / 255) << 11 | (g * 63 / 255) << 5 | (b * 31 / 255);
        // The count rises on a mismatch only, and first keeps the earliest one; a check per colour
        // would run 16,777,216 assertions.
        if (ColorToCode(color) != expected && mismatches++ == 0)
            first = color;
    }
    EXPECT_EQ(mismatches, 0u) << std::hex << "first wrong colour 0x" << first;
}

TEST(ColorToCode, ChannelsAreIndependent) {
    for (unsigned c = 0; c < 256; c += 5) {
        // For c = 5 the channels are 5, 250 and 95, so a carry between fields would show.
        const ColorRef mixed = c | ((255 - c) << 8) | ((c ^ 0x5A) << 16);
        EXPECT_EQ(ColorToCode(mixed),
                  ColorToCode(c) | ColorToCode((255 - c) << 8) | ColorToCode((c ^ 0x5A) << 16));
    }
}

} // namespace
