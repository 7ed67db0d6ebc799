#pragma once

#include "color/CodeOptions.h"
#include "inks/NearestInk.h"
#include "inks/PanelProfiles.h"

#include <string>
#include <vector>

// --panel, --match and --inks: a panel's ink codes instead of a format's values, as header,
// image and preview take them.
struct InkOptions {
    const PanelProfile* panel = nullptr;  // --panel
    InkMatch match = InkMatch::Ciede2000; // --match
    bool measured = true;                 // --inks: measured colours where known, or nominal
    bool matchGiven = false, inksGiven = false;

    // The colours the inks are matched by, in the driver's order; none without a panel.
    std::vector<Rgb888> MatchColors() const;
};

// Whether the command also maps colours onto a palette (image's --palette and --colors), whose
// nearest colour --match picks too.
enum class PaletteMatch { NotTaken, NotGiven, Given };

// What the ink options cannot take, as a usage error; empty when nothing.
std::string InkOptionsError(const InkOptions& inks, const CodeOptions& code, PaletteMatch palette);
