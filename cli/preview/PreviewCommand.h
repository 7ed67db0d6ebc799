#pragma once

#include "color/CodeOptions.h"
#include "inks/NearestInk.h"
#include "inks/PanelProfiles.h"

#include <cstdio>
#include <string>

// Reads the palette (RunPaletteCommand) and writes the SVG swatch sheet of what the display
// shows for each colour in the format, rule and layout of the options: to output, replaced
// whole, or to standard output when it is empty, only once the whole palette has converted.
// With a panel, each colour beside its nearest ink as the panel shows it (its measured
// colour), and the ink's code.
struct PreviewInks {
    const PanelProfile* panel = nullptr;
    InkMatch match = InkMatch::Ciede2000;
    bool measured = true; // the colours the inks are matched by
};
int RunPreview(const std::string& palette, const std::string& output, const CodeOptions& code,
               const PreviewInks& inks, std::FILE* err);
