#pragma once

#include <string_view>

enum class Dither { None, FloydSteinberg, Atkinson, Ordered };

// The dithering methods by the words of --dither, in the order the help lists them.
inline constexpr struct {
    std::string_view word;
    Dither dither;
    std::string_view help; // for the header's legend
} kDitherWords[] = {
    {"none", Dither::None, "none: each value as tintora-cli code gives it for the pixel's colour"},
    {"floyd-steinberg", Dither::FloydSteinberg,
     "Floyd-Steinberg error diffusion (7/16, 3/16, 5/16, 1/16; rows in turn left to right "
     "and right to left), towards the nearest level the display shows"},
    {"atkinson", Dither::Atkinson,
     "Atkinson error diffusion (1/8 to six neighbours, 2/8 dropped; rows in turn left to "
     "right and right to left), towards the nearest level the display shows"},
    {"ordered", Dither::Ordered,
     "ordered, 8 x 8 Bayer matrix: each channel moved by up to half a level, then the "
     "nearest level the display shows"},
};
