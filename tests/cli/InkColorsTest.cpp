// A picture onto a set of inks: without dithering each pixel is its nearest ink's code; with
// dithering a flat area keeps its colour on average, as the inks' colours mix it.
#include "mapping/InkColors.h"
#include "mapping/PictureEncoder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

Picture Flat(unsigned side, Rgb888 c) {
    Picture p;
    p.width = p.height = side;
    for (unsigned i = 0; i < side * side; ++i)
        p.rgba.insert(p.rgba.end(), {std::uint8_t(c.r), std::uint8_t(c.g), std::uint8_t(c.b), 255});
    return p;
}

std::vector<std::uint32_t> Codes(const Picture& p, const InkColors& inks, unsigned bits,
                                 Dither dither) {
    PictureEncoder encoder(p, CodeFormat(bits), PixelOptions(), dither, inks);
    std::vector<std::uint32_t> values(std::size_t{p.width} * p.height);
    for (unsigned y = 0; y < p.height; ++y)
        encoder.NextRow(values.data() + std::size_t{y} * p.width);
    return values;
}

TEST(InkColors, WithoutDitheringEachPixelIsItsNearestInksCode) {
    const PanelProfile& panel = *FindPanelProfile("acep7");
    const InkColors inks = PanelInks({&panel, InkMatch::Rgb, false});
    for (unsigned i = 0; i < panel.inkCount; ++i) {
        const Rgb888 c = panel.inks[i].nominal;
        // A little off the ink, still nearest it.
        const Rgb888 near{c.r > 0 ? c.r - 9 : 9, c.g > 0 ? c.g - 9 : 9, c.b};
        for (std::uint32_t code : Codes(Flat(5, near), inks, 4, Dither::None))
            ASSERT_EQ(code, panel.inks[i].code) << panel.inks[i].name;
    }
}

TEST(InkColors, DitheredAFlatAreaKeepsItsColourOnAverage) {
    // Black and white mix greys; the seven nominal inks mix a muted teal: the mean of the inks'
    // colours as shown within a level and a half of the area's own. Floyd-Steinberg everywhere;
    // the ordered matrix on black and white, whose two inks are a grid of levels (among seven
    // inks of no grid it misses by some 40 levels); Atkinson's method, which drops a quarter of
    // each error, on a mid grey only.
    const struct {
        const char* panel;
        Rgb888 color;
        Dither dither;
    } cases[] = {
        {"bw", {128, 128, 128}, Dither::FloydSteinberg},
        {"bw", {40, 40, 40}, Dither::FloydSteinberg},
        {"acep7", {60, 140, 150}, Dither::FloydSteinberg},
        {"bw", {128, 128, 128}, Dither::Ordered},
        {"bw", {40, 40, 40}, Dither::Ordered},
        {"bw", {128, 128, 128}, Dither::Atkinson},
    };
    for (const auto& c : cases) {
        const PanelProfile& panel = *FindPanelProfile(c.panel);
        const InkColors inks = PanelInks({&panel, InkMatch::Rgb, false});
        Rgb888 shown[16] = {};
        for (unsigned i = 0; i < panel.inkCount; ++i)
            shown[panel.inks[i].code] = panel.inks[i].nominal;
        const std::vector<std::uint32_t> codes =
            Codes(Flat(64, c.color), inks, panel.bitsPerPixel, c.dither);
        double sum[3] = {0, 0, 0};
        for (std::uint32_t code : codes) {
            sum[0] += shown[code].r;
            sum[1] += shown[code].g;
            sum[2] += shown[code].b;
        }
        const unsigned wanted[3] = {c.color.r, c.color.g, c.color.b};
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(sum[k] / codes.size(), wanted[k], 1.5)
                << c.panel << " channel " << k << " dither " << static_cast<int>(c.dither);
    }
}

} // namespace
