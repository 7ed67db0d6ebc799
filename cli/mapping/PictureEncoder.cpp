#include "mapping/PictureEncoder.h"

#include <algorithm>

namespace {

constexpr int kMargin = kDitherReach; // the widest reach of a kernel sideways

// The 8 x 8 Bayer matrix: thresholds 0-63, each one step from its neighbours' far apart.
constexpr unsigned char kBayer[8][8] = {
    {0, 32, 8, 40, 2, 34, 10, 42},  {48, 16, 56, 24, 50, 18, 58, 26},
    {12, 44, 4, 36, 14, 46, 6, 38}, {60, 28, 52, 20, 62, 30, 54, 22},
    {3, 35, 11, 43, 1, 33, 9, 41},  {51, 19, 59, 27, 49, 17, 57, 25},
    {15, 47, 7, 39, 13, 45, 5, 37}, {63, 31, 55, 23, 61, 29, 53, 21}};

// a / b rounded down, for b > 0, whatever a's sign (the bytes must not depend on how a
// compiler divides negative numbers).
int FloorDiv(int a, int b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

} // namespace

PictureEncoder::PictureEncoder(const Picture& picture, const PixelFormat& format,
                               const PixelOptions& options, Dither dither, const ShownColors& shown)
    : m_picture(picture), m_format(format), m_options(options), m_dither(dither), m_shown(shown) {
    // EncodePixel of a colour with one channel set and the others 0: the other fields are 0
    // under every rule, so the parts OR together into the colour's value.
    for (unsigned v = 0; v < 256; ++v) {
        m_parts.red[v] = EncodePixel(format, options, {v, 0, 0}, 0);
        m_parts.green[v] = EncodePixel(format, options, {0, v, 0}, 0);
        m_parts.blue[v] = EncodePixel(format, options, {0, 0, v}, 0);
        m_parts.alpha[v] = format.alpha != 0 ? EncodePixel(format, options, {0, 0, 0}, v) : 0;
        m_parts.grey[v] = EncodePixel(format, options, {v, v, v}, 0);
    }
    if (DitherMethodOf(dither).walk == DitherWalk::Diffusion)
        for (std::vector<int>& row : m_errors)
            row.assign((std::size_t{picture.width} + 2 * kMargin) * 3, 0);
}

void PictureEncoder::NextRow(std::uint32_t* values) {
    const std::uint8_t* row = m_picture.Row(m_y);
    switch (DitherMethodOf(m_dither).walk) {
    case DitherWalk::None:
        EncodeRow(row, values);
        break;
    case DitherWalk::Ordered:
        OrderedRow(row, values);
        break;
    case DitherWalk::Diffusion:
        DiffuseRow(row, values);
        break;
    }
    ++m_y;
}

void PictureEncoder::EncodeRow(const std::uint8_t* row, std::uint32_t* values) const {
    const PartTables& t = m_parts;
    const unsigned width = m_picture.width;
    if (m_shown.NearestAlways()) {
        for (unsigned x = 0; x < width; ++x, row += 4) {
            const FineColor c{row[0] * 256, row[1] * 256, row[2] * 256};
            values[x] = Value(m_shown.Nearest(c), row[3]);
        }
        return;
    }
    if (m_format.grey != 0) {
        for (unsigned x = 0; x < width; ++x, row += 4)
            values[x] = t.grey[GreyLevel({row[0], row[1], row[2]})] | t.alpha[row[3]];
        return;
    }
    for (unsigned x = 0; x < width; ++x, row += 4)
        values[x] = t.red[row[0]] | t.green[row[1]] | t.blue[row[2]] | t.alpha[row[3]];
}

// The colour dithering starts from: the pixel's, or its grey level where the display shows
// grey only.
Rgb888 PictureEncoder::Source(const std::uint8_t* pixel) const {
    const Rgb888 c{pixel[0], pixel[1], pixel[2]};
    if (!m_shown.GreyOnly())
        return c;
    const unsigned level = GreyLevel(c);
    return {level, level, level};
}

std::uint32_t PictureEncoder::Value(const Displayable& d, unsigned alpha) const {
    PixelFields fields = d.fields;
    if (m_format.alpha != 0)
        fields.alpha = ScaleChannel(m_options.rule, alpha, m_format.alpha);
    return PackPixel(m_format, m_options, fields);
}

void PictureEncoder::OrderedRow(const std::uint8_t* row, std::uint32_t* values) const {
    const unsigned char* thresholds = kBayer[m_y % 8];
    for (unsigned x = 0; x < m_picture.width; ++x, row += 4) {
        const Rgb888 c = Source(row);
        const unsigned channels[3] = {c.r, c.g, c.b};
        int moved[3];                                                   // in 1/256
        const int t = 2 * static_cast<int>(thresholds[x % 8]) + 1 - 64; // -63 to 63, in 1/128
        for (int i = 0; i < 3; ++i) {
            const int offset = FloorDiv(t * static_cast<int>(m_shown.Spacing(i)), 128);
            moved[i] = std::clamp(static_cast<int>(channels[i]) * 256 + offset, 0, 255 * 256);
        }
        values[x] = Value(m_shown.Nearest({moved[0], moved[1], moved[2]}), row[3]);
    }
}

void PictureEncoder::DiffuseRow(const std::uint8_t* row, std::uint32_t* values) {
    const DitherMethod& kernel = DitherMethodOf(m_dither);
    const bool conserve = [&] {
        int sum = 0;
        for (int i = 0; i < kernel.shareCount; ++i)
            sum += kernel.shares[i].weight;
        return sum == kernel.divisor;
    }();
    const int width = static_cast<int>(m_picture.width);
    // Even rows left to right, odd rows right to left, so that the error drifts neither way.
    const bool leftward = m_y % 2 == 1;
    for (int step = 0; step < width; ++step) {
        const int x = leftward ? width - 1 - step : step;
        const std::uint8_t* pixel = row + std::size_t(x) * 4;
        const Rgb888 c = Source(pixel);
        const int channels[3] = {static_cast<int>(c.r), static_cast<int>(c.g),
                                 static_cast<int>(c.b)};
        int owed[3]; // the pixel's value with its error, in 1/256, held inside 0-255
        for (int i = 0; i < 3; ++i) {
            const int total = channels[i] * 256 + m_errors[0][std::size_t(x + kMargin) * 3 + i];
            owed[i] = std::clamp(total, 0, 255 * 256);
        }
        const Displayable d = m_shown.Nearest({owed[0], owed[1], owed[2]});
        values[x] = Value(d, pixel[3]);
        const int shown[3] = {static_cast<int>(d.shown.r), static_cast<int>(d.shown.g),
                              static_cast<int>(d.shown.b)};
        for (int i = 0; i < 3; ++i) {
            const int error = owed[i] - shown[i] * 256;
            int given = 0;
            // Each share rounded towards 0; where the weights add up to the whole, the first
            // share takes what rounding left, so no error is lost.
            for (int s = kernel.shareCount - 1; s >= 0; --s) {
                const ErrorShare& share = kernel.shares[s];
                const int part =
                    s == 0 && conserve ? error - given : error * share.weight / kernel.divisor;
                given += part;
                const int to = x + (leftward ? -share.dx : share.dx);
                if (to < 0 || to >= width)
                    continue;
                m_errors[share.dy][std::size_t(to + kMargin) * 3 + i] += static_cast<int>(part);
            }
        }
    }
    // The next row's errors move up; the row two down starts clean.
    std::rotate(std::begin(m_errors), std::begin(m_errors) + 1, std::end(m_errors));
    std::fill(m_errors[kDitherReach].begin(), m_errors[kDitherReach].end(), 0);
}
