#include "inks/InkLegend.h"

#include "color/ColorText.h"

std::string ColorPlaneName(const PanelProfile& panel, const std::string& name) {
    std::string upper(panel.inks[2].name);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return name + "_" + upper;
}

std::vector<std::string> InkLegend(const PanelProfile& panel, InkMatch match, bool measured,
                                   bool arrays) {
    std::string codes = "Inks and the codes " + std::string(panel.driver) + " takes for them:";
    std::string colors = "Each colour takes the ink nearest it by ";
    for (const auto& w : kInkMatchWords)
        if (w.match == match)
            colors += std::string(w.help);
    colors += measured ? ", against the inks' measured colours (nominal where none is published):"
                       : ", against the inks' nominal colours:";
    for (unsigned i = 0; i < panel.inkCount; ++i) {
        const Ink& ink = panel.inks[i];
        codes += std::string(i == 0 ? " " : ", ") + std::string(ink.name) + " " +
                 CodeText(panel, ink.code);
        colors += std::string(i == 0 ? " " : ", ") + std::string(ink.name) + " " +
                  HexColor(InkColor(ink, measured));
    }
    colors += "; of equally near inks, the first listed.";
    std::vector<std::string> lines = {codes + ".", colors};
    if (arrays && panel.packing == InkPacking::Planes)
        lines.push_back("Two planes, as the driver takes them: NAME_BW holds each code's bit 1 (0 "
                        "black, 1 white), " +
                        ColorPlaneName(panel, "NAME") + " its bit 0 (0 " +
                        std::string(panel.inks[2].name) + ", 1 none).");
    return lines;
}
