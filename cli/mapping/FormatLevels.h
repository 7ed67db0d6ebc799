#pragma once

#include "mapping/ShownColors.h"

#include <array>

// A pixel format's levels: each channel (the grey level for grey formats, which dithering
// makes grey first) goes to the field whose widened value, the level the display shows, is
// nearest; of two equally near, the lower.
class FormatLevels : public ShownColors {
public:
    explicit FormatLevels(const PixelFormat& format);

    Displayable Nearest(const FineColor& wanted) const override;
    unsigned Spacing(int channel) const override;
    bool GreyOnly() const override { return m_format.grey != 0; }

private:
    // For one field width: each field's shown level, and the point halfway up to the next one,
    // in 1/256 of an 8-bit step.
    struct Levels {
        unsigned bits = 0;
        std::array<int, 256> halfwayUp{};
    };

    static Levels LevelsOf(unsigned bits);
    static unsigned NearestField(const Levels& levels, int wanted);

    const PixelFormat& m_format;
    Levels m_red, m_green, m_blue, m_grey;
};
