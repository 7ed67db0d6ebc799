/*
 * Prints every panel family with its inks, their nominal and measured colours and their codes. The
 * text is built apart from the printing, which alone decides on swatches and writes to stdout.
 */
#include "inks/PanelsCommand.h"

#include "color/ColorText.h"
#include "inks/PanelProfiles.h"

#include <cstdio>

std::string PanelsText(bool swatches) {
    std::string text;
    for (const PanelProfile& p : PanelProfiles()) {
        text += std::string(p.name) + ": " + std::string(p.title) + "\n";
        for (unsigned i = 0; i < p.inkCount; ++i) {
            const Ink& ink = p.inks[i];
            std::string name(ink.name);
            name.resize(6, ' '); // the longest ink's name
            text += "  ";
            // The second swatch falls back to the nominal colour, so an ink without a measurement
            // shows two alike.
            if (swatches)
                text += TerminalSwatch(ink.nominal) + TerminalSwatch(InkColor(ink, true)) + " ";
            text += name + " " + HexColor(ink.nominal) + " measured " +
                    (ink.measuredKnown ? HexColor(ink.measured) : std::string("none   ")) +
                    " code " + CodeText(p, ink.code) + "\n";
        }
    }
    return text;
}

int RunPanels(ColorWhen color) {
    std::fputs(PanelsText(ShowSwatches(color)).c_str(), stdout);
    return 0;
}
