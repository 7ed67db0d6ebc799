#pragma once

#include "color/CodeOptions.h"
#include "files/OutputOptions.h"
#include "inks/InkOptions.h"

#include <cstdio>
#include <string>

// preview of a palette: reads it (RunPaletteCommand) and writes the SVG swatch sheet of what the
// display shows for each colour in the format, rule and layout of the options: to output's
// file, replaced whole, or to standard output when it has none, only once the whole palette
// has converted. With a panel, each colour beside its nearest ink as the panel shows it (its
// measured colour), and the ink's code.
int RunPalettePreview(const std::string& palette, const CodeOptions& code, const InkOptions& inks,
                      const OutputOptions& output, std::FILE* err);
