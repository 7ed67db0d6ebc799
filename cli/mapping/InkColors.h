#pragma once

#include "inks/InkOptions.h"
#include "inks/NearestInk.h"
#include "inks/PanelProfiles.h"
#include "mapping/ShownColors.h"

#include <cstdint>
#include <vector>

// A set of inks (a panel's, or a palette's colours) as dithering asks for them: the nearest
// ink by the set's match, shown as its colour, its code in the grey field (the value that
// PixelStorage packs for a grey format of the codes' width).
class InkColors : public ShownColors {
public:
    // colors and codes: one each an ink, in the set's order.
    InkColors(std::vector<Rgb888> colors, std::vector<std::uint32_t> codes, InkMatch match);

    Displayable Nearest(const FineColor& wanted) const override;
    unsigned Spacing(int channel) const override;
    bool GreyOnly() const override { return false; }
    bool NearestAlways() const override { return true; }

private:
    NearestInk m_nearest;
    std::vector<std::uint32_t> m_codes;
    unsigned m_spacing;
};

// The panel's inks as dithering asks for them: their colours as --inks chooses, their codes.
InkColors PanelInks(const InkOptions& inks);
