#pragma once

#include "color/CodeOptions.h"

#include <cstdio>
#include <string>

// Reads the palette (RunPaletteCommand) and writes the SVG swatch sheet of what the display
// shows for each colour in the format, rule and layout of the options: to output, replaced
// whole, or to standard output when it is empty, only once the whole palette has converted.
int RunPreview(const std::string& palette, const std::string& output, const CodeOptions& code,
               std::FILE* err);
