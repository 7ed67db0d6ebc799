/*
 * Writes the lines of text that explain a panel's ink codes, one string a line without comment
 * signs or line ends. The inks come in the profile's order, which is also the order that settles
 * ties, so the listing and the rule stated under it agree.
 */
#include "inks/InkLegend.h"

#include "color/ColorText.h"

// The colour is taken from the third ink, so the profile must have at least three, with the
// plane's colour there. Only ASCII letters are raised, whatever the locale.
std::string ColorPlaneName(const PanelProfile& panel, const std::string& name) {
    std::string upper(panel.inks[2].name);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return name + "_" + upper;
}

std::vector<std::string> InkLegend(const PanelProfile& panel, InkMatch match, bool measured,
                                   bool arrays) {
    std::vector<std::string> lines = {
        "Inks, the codes " + std::string(panel.driver) + " takes for them, and the colours",
        std::string(measured ? "they are matched by (measured, nominal where none is published):"
                             : "they are matched by (nominal):")};
    for (unsigned i = 0; i < panel.inkCount; ++i) {
        const Ink& ink = panel.inks[i];
        std::string name(ink.name);
        // Pads short names to line up the codes, but would also cut a name longer than six
        // characters.
        name.resize(6, ' '); // the longest ink's name
        lines.push_back("  " + name + " " + CodeText(panel, ink.code) + " " +
                        HexColor(InkColor(ink, measured)));
    }
    for (const auto& w : kInkMatchWords)
        if (w.match == match)
            lines.push_back("Each colour takes the ink of " + std::string(w.help) + ";");
    lines.push_back("of equally near inks, the first listed.");
    if (arrays && panel.packing == InkPacking::Planes) {
        lines.push_back("Two planes, as the driver takes them: NAME_BW holds each code's bit 1 "
                        "(0 black, 1 white),");
        lines.push_back(ColorPlaneName(panel, "NAME") + " its bit 0 (0 " +
                        std::string(panel.inks[2].name) + ", 1 none).");
    }
    return lines;
}
