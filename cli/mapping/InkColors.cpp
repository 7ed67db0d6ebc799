#include "mapping/InkColors.h"

#include <algorithm>
#include <cmath>

InkColors::InkColors(std::vector<Rgb888> colors, std::vector<std::uint32_t> codes, InkMatch match)
    : m_nearest(std::move(colors), match), m_codes(std::move(codes)) {
    // Inks are no even grid of levels: take the steps of a cube of as many colours, so that
    // a few inks get the full range (as black and white do) and a large palette a finer one.
    const double side = std::floor(std::cbrt(static_cast<double>(m_codes.size() - 1)) + 1e-9);
    m_spacing = static_cast<unsigned>(256.0 * 255.0 / std::max(side, 1.0));
}

Displayable InkColors::Nearest(const FineColor& wanted) const {
    const std::size_t i = m_nearest.Nearest(wanted.r / 256.0, wanted.g / 256.0, wanted.b / 256.0);
    Displayable d;
    d.fields.grey = m_codes[i];
    d.shown = m_nearest.Colors()[i];
    return d;
}

unsigned InkColors::Spacing(int) const {
    return m_spacing;
}

InkColors PanelInks(const InkOptions& inks) {
    std::vector<std::uint32_t> codes;
    for (unsigned i = 0; i < inks.panel->inkCount; ++i)
        codes.push_back(inks.panel->inks[i].code);
    return InkColors(inks.MatchColors(), std::move(codes), inks.match);
}
