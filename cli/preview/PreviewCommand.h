#pragma once

#include "color/CodeOptions.h"
#include "files/OutputOptions.h"
#include "font/FontOptions.h"
#include "image/ImageOptions.h"
#include "inks/InkOptions.h"

#include <cstdio>
#include <string>
#include <vector>

// What the options cannot do together, as a usage error; empty when they can.
std::string PreviewOptionsError(const CodeOptions& code, const InkOptions& inks,
                                const ImageOptions& image);

// What the files given and the options cannot do together, as a usage error; empty when they
// can: fonts (known by the first one's first bytes) take the font's options and --scale, and
// no picture's or palette's; one palette or picture takes none of the font's. as: --as as
// given.
std::string PreviewInputsError(const std::vector<std::string>& inputs, const CodeOptions& code,
                               const InkOptions& inks, const ImageOptions& image,
                               const FontOptions& font, const std::string& as);

// preview: fonts (known by the first one's first bytes) as a PNG of the text beside what the
// display draws (RunFontPreview), a picture (known by its first bytes) as a PNG beside what the
// display shows (RunPicturePreview), a palette as the SVG sheet (RunPalettePreview), which
// takes none of a picture's options: those are a usage error (status 2) with a palette.
int RunPreview(const std::vector<std::string>& inputs, const CodeOptions& code,
               const InkOptions& inks, const ImageOptions& image, const FontOptions& font,
               const OutputOptions& output, std::FILE* err);
