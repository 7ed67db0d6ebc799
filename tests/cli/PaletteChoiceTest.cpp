// The colours chosen for a picture of N colours: the picture's own where it has no more, the
// centres of clear groups, greys for a grey picture, never more than N, the same whatever the
// order of the pixels.
#include "mapping/PaletteChoice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <tuple>
#include <vector>

namespace {

using Colors = std::vector<Rgb888>;

// One row of the colours as they come.
Picture PictureOf(const Colors& colors) {
    Picture picture;
    picture.width = static_cast<unsigned>(colors.size());
    picture.height = 1;
    for (const Rgb888& c : colors)
        picture.rgba.insert(picture.rgba.end(),
                            {static_cast<std::uint8_t>(c.r), static_cast<std::uint8_t>(c.g),
                             static_cast<std::uint8_t>(c.b), 255});
    return picture;
}

std::tuple<unsigned, unsigned, unsigned> Key(const Rgb888& c) {
    return {c.r, c.g, c.b};
}

// The distinct colours in red, green, blue order.
std::vector<std::tuple<unsigned, unsigned, unsigned>> Keys(const Colors& colors) {
    std::set<std::tuple<unsigned, unsigned, unsigned>> set;
    for (const Rgb888& c : colors)
        set.insert(Key(c));
    return {set.begin(), set.end()};
}

std::vector<std::tuple<unsigned, unsigned, unsigned>> Chosen(const Colors& pixels, unsigned n) {
    std::vector<std::tuple<unsigned, unsigned, unsigned>> keys;
    for (const Rgb888& c : ChoosePalette(PictureOf(pixels), n))
        keys.push_back(Key(c));
    return keys;
}

// Pixels scattered widely over the cube, many of them repeated.
Colors Noise(unsigned count, unsigned seed) {
    std::mt19937 random(seed);
    Colors pixels;
    for (unsigned i = 0; i < count; ++i) {
        const auto v = random();
        pixels.push_back({static_cast<unsigned>(v & 0xFF), static_cast<unsigned>(v >> 8 & 0xFF),
                          static_cast<unsigned>(v >> 16 & 0xFF)});
    }
    return pixels;
}

TEST(PaletteChoice, NoMoreColoursThanAskedKeepsThemAll) {
    Colors ramp; // 256 greys: exactly as many as the most that may be asked
    for (unsigned v = 0; v < 256; ++v)
        ramp.push_back({255 - v, 255 - v, 255 - v});
    const struct {
        Colors pixels;
        unsigned n;
    } cases[] = {
        {{{10, 20, 30}}, 2},           // one colour
        {Colors(500, {7, 7, 200}), 2}, // all the same
        {{{0, 0, 0}, {255, 255, 255}, {0, 0, 0}}, 2},
        {{{1, 2, 3}, {1, 2, 4}, {200, 0, 0}, {1, 2, 3}, {0, 255, 0}}, 16}, // near ones kept apart
        {ramp, 256},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Chosen(c.pixels, c.n), Keys(c.pixels)) << c.pixels.size() << " pixels, " << c.n;
}

TEST(PaletteChoice, ClearGroupsGiveTheirCentres) {
    // Each group's centre, its mean and its middle colour alike: (12, 10, 10) and
    // (201, 51, 50).
    const Colors pixels = {{10, 10, 10},  {12, 10, 10}, {14, 10, 10}, {200, 50, 50},
                           {202, 52, 50}, {12, 10, 10}, {201, 51, 50}};
    const std::vector<std::tuple<unsigned, unsigned, unsigned>> want = {{12, 10, 10},
                                                                        {201, 51, 50}};
    EXPECT_EQ(Chosen(pixels, 2), want);
    // Four groups of greys for four colours, each group spread evenly around its centre.
    Colors greys;
    for (unsigned centre : {20u, 90u, 160u, 230u})
        for (unsigned d = 0; d <= 10; ++d)
            greys.push_back({centre + d - 5, centre + d - 5, centre + d - 5});
    const std::vector<std::tuple<unsigned, unsigned, unsigned>> centres = {
        {20, 20, 20}, {90, 90, 90}, {160, 160, 160}, {230, 230, 230}};
    EXPECT_EQ(Chosen(greys, 4), centres);
}

TEST(PaletteChoice, AtMostNDistinctColoursInOrder) {
    const Colors pixels = Noise(4000, 1);
    for (unsigned n : {2u, 3u, 16u, 100u, 255u, 256u}) {
        const Colors palette = ChoosePalette(PictureOf(pixels), n);
        EXPECT_EQ(palette.size(), n) << n; // 4000 scattered pixels fill every colour
        std::vector<std::tuple<unsigned, unsigned, unsigned>> keys;
        for (const Rgb888& c : palette)
            keys.push_back(Key(c));
        EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
        EXPECT_EQ(std::adjacent_find(keys.begin(), keys.end()), keys.end()) << n;
    }
}

TEST(PaletteChoice, GreyPicturesGetGreys) {
    Colors pixels;
    for (const Rgb888& c : Noise(5000, 2))
        pixels.push_back({c.g, c.g, c.g});
    for (unsigned n : {2u, 16u, 64u})
        for (const Rgb888& c : ChoosePalette(PictureOf(pixels), n))
            EXPECT_TRUE(c.r == c.g && c.g == c.b) << n << ": " << c.r << " " << c.g << " " << c.b;
}

TEST(PaletteChoice, SameColoursWhateverTheOrderOfThePixels) {
    Colors pixels = Noise(3000, 3);
    // Clustered colours too, where ties between boxes and colours are likelier.
    for (unsigned i = 0; i < 300; ++i)
        pixels.push_back({i % 4 * 60, i % 3 * 90, 128});
    for (unsigned n : {2u, 16u, 256u}) {
        const auto first = Chosen(pixels, n);
        EXPECT_EQ(Chosen(pixels, n), first) << n;
        Colors shuffled = pixels;
        std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(n));
        EXPECT_EQ(Chosen(shuffled, n), first) << n;
        Colors reversed(pixels.rbegin(), pixels.rend());
        EXPECT_EQ(Chosen(reversed, n), first) << n;
    }
}

} // namespace
