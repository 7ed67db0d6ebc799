/*
 * Gives the colours a chosen panel is matched by, and finds ink options that do not fit the rest
 * of the command line.
 */
#include "inks/InkOptions.h"

std::vector<Rgb888> InkOptions::MatchColors() const {
    std::vector<Rgb888> colors;
    // The test of panel in the loop's condition keeps a null panel from being followed and leaves
    // the list empty.
    for (unsigned i = 0; panel && i < panel->inkCount; ++i)
        colors.push_back(InkColor(panel->inks[i], measured));
    return colors;
}

// The first clash found is returned. A command that takes no palette gets a message that does not
// mention one.
std::string InkOptionsError(const InkOptions& inks, const CodeOptions& code, PaletteMatch palette) {
    if (inks.matchGiven && !inks.panel && palette == PaletteMatch::NotTaken)
        return "--match goes with --panel: it picks a panel's ink for each colour";
    if (inks.matchGiven && !inks.panel && palette == PaletteMatch::NotGiven)
        return "--match picks the nearest ink or palette colour: it goes with --panel, "
               "--palette or --colors";
    if (inks.inksGiven && !inks.panel)
        return "--inks goes with --panel: it picks the colours of a panel's inks";
    if (inks.panel && (code.pixel.swap || code.pixel.bgr || code.formatGiven))
        return "--panel " + std::string(inks.panel->name) +
               " writes the driver's codes: --format, --rule, --swap and --bgr go with a format";
    return {};
}
