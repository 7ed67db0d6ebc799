#pragma once

#include "PixelFormat.h"

// A colour a display can show, with the fields of the value that shows it.
struct Displayable {
    PixelFields fields; // alpha left 0: alpha is scaled, not dithered
    Rgb888 shown;
};

// A wanted colour finer than 8 bits: each channel in 1/256 of an 8-bit step, 0 to 255 * 256.
struct FineColor {
    int r, g, b;
};

// The colours a display shows, as the encoder and dithering ask for them: the one nearest a
// wanted colour. A pixel format's levels answer it (FormatLevels), a set of inks too
// (InkColors).
class ShownColors {
public:
    virtual ~ShownColors() = default;

    virtual Displayable Nearest(const FineColor& wanted) const = 0;

    // How far apart neighbouring shown levels of each channel lie, in 1/256 of an 8-bit step:
    // ordered dithering moves a channel by up to half of it before asking for the nearest.
    virtual unsigned Spacing(int channel) const = 0;

    // Whether the display shows grey only: a picture is then made grey before dithering, so
    // that the error spreads in grey.
    virtual bool GreyOnly() const = 0;

    // Whether every pixel asks Nearest, dithered or not: a set of inks has no value that
    // follows from a colour's channels one by one.
    virtual bool NearestAlways() const { return false; }
};
