#pragma once

#include <string_view>

enum class Dither { None, FloydSteinberg, Atkinson, Ordered };

// Where an error diffusion sends a pixel's error: to the pixel dx to the right (in the
// direction of the row's walk) and dy rows down, weight / divisor of it.
struct ErrorShare {
    int dx, dy, weight;
};

inline constexpr ErrorShare kFloydSteinbergShares[] = {{1, 0, 7}, {-1, 1, 3}, {0, 1, 5}, {1, 1, 1}};
inline constexpr ErrorShare kAtkinsonShares[] = {{1, 0, 1}, {2, 0, 1}, {-1, 1, 1},
                                                 {0, 1, 1}, {1, 1, 1}, {0, 2, 1}};

// How a method walks a row (PictureEncoder).
enum class DitherWalk {
    None,      // each value as code gives it
    Diffusion, // each pixel to the nearest shown colour, its error shared out by the kernel
    Ordered,   // each channel moved by the 8 x 8 Bayer matrix, then the nearest shown colour
};

// The dithering methods by the words of --dither, in the order the help lists them.
inline constexpr struct DitherMethod {
    std::string_view word;
    Dither dither;
    DitherWalk walk;
    const ErrorShare* shares; // an error diffusion's kernel; first the share that keeps what
    int shareCount;           // rounding left, where the weights add up to the divisor
    int divisor;
    std::string_view help; // for the header's legend
} kDitherWords[] = {
    {"none", Dither::None, DitherWalk::None, nullptr, 0, 1,
     "none: each value as tintora-cli code gives it for the pixel's colour"},
    {"floyd-steinberg", Dither::FloydSteinberg, DitherWalk::Diffusion, kFloydSteinbergShares, 4, 16,
     "Floyd-Steinberg error diffusion (7/16, 3/16, 5/16, 1/16; rows in turn left to right "
     "and right to left), towards the nearest level the display shows"},
    {"atkinson", Dither::Atkinson, DitherWalk::Diffusion, kAtkinsonShares, 6, 8,
     "Atkinson error diffusion (1/8 to six neighbours, 2/8 dropped; rows in turn left to "
     "right and right to left), towards the nearest level the display shows"},
    {"ordered", Dither::Ordered, DitherWalk::Ordered, nullptr, 0, 1,
     "ordered, 8 x 8 Bayer matrix: each channel moved by up to half a level, then the "
     "nearest level the display shows"},
};

// The encoder keeps the errors of this row and the next two, two pixels past each side.
inline constexpr int kDitherReach = 2;
constexpr bool KernelsWithinReach() {
    for (const DitherMethod& m : kDitherWords)
        for (int i = 0; i < m.shareCount; ++i)
            if (m.shares[i].dx < -kDitherReach || m.shares[i].dx > kDitherReach ||
                m.shares[i].dy < 0 || m.shares[i].dy > kDitherReach)
                return false;
    return true;
}
static_assert(KernelsWithinReach(), "a kernel reaches further than the encoder keeps errors");

// The row of a method.
constexpr const DitherMethod& DitherMethodOf(Dither dither) {
    for (const DitherMethod& m : kDitherWords)
        if (m.dither == dither)
            return m;
    return kDitherWords[0];
}
