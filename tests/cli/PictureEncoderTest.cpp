// A picture's values: without dithering each is EncodePixel's (what code prints); dithered,
// each goes to a level the display shows, and a flat area keeps its colour on average.
// Banding on gradients against ImageMagick: check-dither-banding.
#include "mapping/PictureEncoder.h"
#include "mapping/FormatLevels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

// Fills every channel, alpha included, from a linear congruential generator, so one seed names one
// picture and a failure repeats. The unsigned state wraps at 32 bits; the top byte is taken
// because the low bits of such a generator have short periods.
Picture Random(unsigned width, unsigned height, std::uint32_t seed) {
    Picture p;
    p.width = width;
    p.height = height;
    for (std::size_t i = 0; i < std::size_t{width} * height * 4; ++i) {
        seed = seed * 1664525u + 1013904223u;
        p.rgba.push_back(static_cast<std::uint8_t>(seed >> 24));
    }
    return p;
}

Picture Flat(unsigned side, Rgb888 c) {
    Picture p;
    p.width = p.height = side;
    for (unsigned i = 0; i < side * side; ++i)
        p.rgba.insert(p.rgba.end(), {std::uint8_t(c.r), std::uint8_t(c.g), std::uint8_t(c.b), 255});
    return p;
}

// Encodes the whole picture, one value a pixel. NextRow is given no row number, so the calls have
// to run from the top row down, one a row; row y lands at y * width.
std::vector<std::uint32_t> Values(const Picture& p, const PixelFormat& f, const PixelOptions& o,
                                  Dither dither) {
    const FormatLevels levels(f);
    PictureEncoder encoder(p, f, o, dither, levels);
    std::vector<std::uint32_t> values(std::size_t{p.width} * p.height);
    for (unsigned y = 0; y < p.height; ++y)
        encoder.NextRow(values.data() + std::size_t{y} * p.width);
    return values;
}

TEST(PictureEncoder, WithoutDitheringEachValueIsWhatCodeGives) {
    const Picture picture = Random(61, 7, 5);
    for (const PixelFormat& f : kPixelFormats)
        for (const auto& rule : kScaleRuleWords)
            for (int variant = 0; variant < 4; ++variant) {
                // Bit 0 of variant turns on the first switch, for colour formats only, and bit 1
                // the second, only where storage is 16. Elsewhere a switch stays false and
                // variants repeat: a grey format of other storage gets the same options four
                // times.
                const PixelOptions o{rule.rule, (variant & 1) != 0 && f.grey == 0,
                                     (variant & 2) != 0 && f.storage == 16};
                const std::vector<std::uint32_t> values = Values(picture, f, o, Dither::None);
                for (std::size_t i = 0; i < values.size(); ++i) {
                    const std::uint8_t* px = &picture.rgba[i * 4];
                    ASSERT_EQ(values[i], EncodePixel(f, o, {px[0], px[1], px[2]}, px[3]))
                        << f.name << " " << rule.word << " variant " << variant << " pixel " << i;
                }
            }
}

// Tries every 8-bit value against every level the field can hold: no level may lie nearer than the
// chosen one, and a tie may go either way. With one bit, widened to 0 or 255, v = 127 has to show
// 0 (127 away against 128).
TEST(FormatLevels, EachChannelGoesToTheNearestLevelShown) {
    for (const PixelFormat& f : kPixelFormats) {
        const FormatLevels levels(f);
        for (unsigned v = 0; v < 256; ++v) {
            // Nearest takes its channels in 256ths of an 8-bit step: v = 255 goes in as 65280.
            const int fine = static_cast<int>(v) * 256;
            const Displayable d = levels.Nearest({fine, fine, fine});
            const unsigned shown = f.grey != 0 ? d.shown.r : d.shown.g;
            const unsigned bits = f.grey != 0 ? f.grey : f.green;
            for (unsigned k = 0; k < (1u << bits); ++k)
                ASSERT_LE(std::abs(int(shown) - int(v)),
                          std::abs(int(WidenField(k, bits)) - int(v)))
                    << f.name << " " << v << " level " << k;
            // The colour reported as shown has to agree with what the chosen fields decode to, or
            // the two would describe different levels.
            ASSERT_EQ(d.shown.r, ShownColor(f, d.fields).r);
        }
    }
}

// The mean of what the display shows over a flat picture is its colour, within a quarter of
// the format's step between levels, for every method.
TEST(PictureEncoder, DitheringKeepsAFlatAreasColourOnAverage) {
    const Rgb888 colours[] = {{100, 150, 37}, {13, 240, 201}, {250, 3, 128}, {77, 77, 77}};
    const char* formats[] = {"rgb565", "rgb444", "rgb332", "grey4", "grey2", "grey1"};
    for (Dither dither : {Dither::FloydSteinberg, Dither::Atkinson, Dither::Ordered})
        for (const char* name : formats)
            for (Rgb888 c : colours) {
                // A name has to be in the format table, since the result is dereferenced at once.
                const PixelFormat& f = *FindPixelFormat(name);
                const Picture picture = Flat(64, c);
                const std::vector<std::uint32_t> values = Values(picture, f, {}, dither);
                double sum[3] = {0, 0, 0};
                for (std::uint32_t value : values) {
                    PixelFields fields;
                    ASSERT_TRUE(UnpackPixel(f, {}, value, fields));
                    const Rgb888 shown = ShownColor(f, fields);
                    sum[0] += shown.r;
                    sum[1] += shown.g;
                    sum[2] += shown.b;
                }
                // A grey format cannot keep the hue, so all three channels are held against the
                // colour's grey level, at the one grey width.
                const unsigned grey = GreyLevel(c);
                const unsigned wanted[3] = {f.grey ? grey : c.r, f.grey ? grey : c.g,
                                            f.grey ? grey : c.b};
                const unsigned widths[3] = {f.grey ? f.grey : f.red, f.grey ? f.grey : f.green,
                                            f.grey ? f.grey : f.blue};
                for (int i = 0; i < 3; ++i) {
                    const double mean = sum[i] / double(values.size());
                    // Levels lie 255 / (2^bits - 1) apart: one bit gives a step of 255 and lets
                    // the mean stray by less than 63.75, five bits a step of about 8.23 and less
                    // than 2.06.
                    const double step = 255.0 / ((1u << widths[i]) - 1);
                    EXPECT_LT(std::fabs(mean - wanted[i]), step / 4)
                        << name << " method " << int(dither) << " channel " << i << " colour "
                        << c.r << "," << c.g << "," << c.b << ": mean " << mean;
                }
            }
}

} // namespace
