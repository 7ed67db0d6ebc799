#pragma once

#include "color/CodeOptions.h"
#include "image/ImageOptions.h"
#include "inks/InkOptions.h"
#include "support/OutputOptions.h"

#include <cstdio>
#include <string>

// What the options cannot do together, as a usage error; empty when they can.
std::string PreviewOptionsError(const CodeOptions& code, const InkOptions& inks,
                                const ImageOptions& image);

// preview: a picture (known by its first bytes) as a PNG beside what the display shows
// (RunPicturePreview), a palette as the SVG sheet (RunPalettePreview), which takes none of a
// picture's options: those are a usage error (status 2) with a palette.
int RunPreview(const std::string& input, const CodeOptions& code, const InkOptions& inks,
               const ImageOptions& image, const OutputOptions& output, std::FILE* err);
