#pragma once

#include "HeaderCommand.h"

#include <cstdio>

// Reads the palette and writes the SVG swatch sheet of what the display shows for each colour
// in the format, rule and layout of the options: to options.output, replaced whole, or to
// standard output, only when the whole palette has converted. Bad input or a file that cannot
// be read or written: the message on err and status 1, an output file left as it was.
int RunPreview(const HeaderOptions& options, std::FILE* err);
