/*
 * Turns a wanted colour, in 1/256 of an 8-bit step, into a pixel format's fields and the colour
 * they show. The constructor tabulates, for each channel, the points halfway between neighbouring
 * levels, and Nearest binary-searches them. A format with grey bits uses the grey table alone.
 */
#include "mapping/FormatLevels.h"

// Only a reference to format is kept, so it must outlive this object.
FormatLevels::FormatLevels(const PixelFormat& format)
    : m_format(format), m_red(LevelsOf(format.red)), m_green(LevelsOf(format.green)),
      m_blue(LevelsOf(format.blue)), m_grey(LevelsOf(format.grey)) {}

FormatLevels::Levels FormatLevels::LevelsOf(unsigned bits) {
    Levels levels;
    levels.bits = bits;
    if (bits == 0)
        return levels;
    const unsigned top = (1u << bits) - 1;
    // The sum times 128 is the mean times 256: levels 0 and 255 meet at 32640.
    for (unsigned k = 0; k < top; ++k)
        levels.halfwayUp[k] = static_cast<int>(WidenField(k, bits) + WidenField(k + 1, bits)) * 128;
    return levels;
}

unsigned FormatLevels::NearestField(const Levels& levels, int wanted) {
    // The levels rise with the field: the first whose halfway point up is not passed.
    unsigned low = 0, high = (1u << levels.bits) - 1;
    while (low < high) {
        const unsigned mid = (low + high) / 2;
        // Strictly greater, so a value exactly halfway takes the lower field.
        if (wanted > levels.halfwayUp[mid])
            low = mid + 1;
        else
            high = mid;
    }
    return low;
}

Displayable FormatLevels::Nearest(const FineColor& wanted) const {
    Displayable d;
    if (m_format.grey != 0)
        d.fields.grey = NearestField(m_grey, wanted.g); // a grey picture: every channel alike
    else {
        d.fields.red = NearestField(m_red, wanted.r);
        d.fields.green = NearestField(m_green, wanted.g);
        d.fields.blue = NearestField(m_blue, wanted.b);
    }
    d.shown = ShownColor(m_format, d.fields);
    return d;
}

unsigned FormatLevels::Spacing(int channel) const {
    const unsigned widths[3] = {m_format.red, m_format.green, m_format.blue};
    const unsigned bits = m_format.grey != 0 ? m_format.grey : widths[channel];
    // For 5 bits, 65280 / 31 gives 2105, a little over 8 steps of 256.
    return bits == 0 ? 0 : 256u * 255u / ((1u << bits) - 1u); // alpha alone: no colour levels
}
