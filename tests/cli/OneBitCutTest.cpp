// 1-bit glyphs from coverage: half covered is set, and a stroke thinner than a pixel, which
// covers none of its pixels by half, still shows as one pixel.
#include "font/OneBitCut.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using Pixels = std::vector<std::uint8_t>;

TEST(OneBitCut, HalfCoveredIsSetAndThinStrokesKeepAPixel) {
    const struct {
        const char* what;
        unsigned width, height;
        Pixels coverage;
        Pixels levels;
    } cases[] = {
        {"half covered and over", 4, 1, {0, 127, 128, 255}, {0, 0, 1, 1}},
        {"a stem between two pixels", 4, 1, {0, 115, 115, 0}, {0, 1, 0, 0}},
        {"a stem more on its right", 4, 1, {0, 90, 120, 0}, {0, 0, 1, 0}},
        {"a hairline under half a pixel", 4, 1, {0, 60, 60, 0}, {0, 0, 0, 0}},
        {"a bar between two rows", 1, 4, {0, 100, 100, 0}, {0, 1, 0, 0}},
        {"a stroke that shows is not widened", 4, 1, {100, 200, 100, 0}, {0, 1, 0, 0}},
        {"two thin stems apart", 6, 1, {100, 100, 0, 0, 110, 100}, {1, 0, 0, 0, 1, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OneBitLevels(c.coverage, c.width, c.height), c.levels) << c.what;
}

} // namespace
