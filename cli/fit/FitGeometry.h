#pragma once

#include "fit/FitOptions.h"

#include <string>

// --crop's WxH+X+Y (ImageMagick's geometry, offsets from the top left, not negative); false
// with a phrase that says what is wrong.
bool ParseCropBox(const std::string& text, CropBox& box, std::string& why);

// --resize's WxH, Wx or xH (the missing side 0: from the other, aspect kept); false with why.
bool ParseResizeBox(const std::string& text, unsigned& width, unsigned& height, std::string& why);

// Where a picture of width x height goes in --resize's box, as ImageMagick's -resize and
// -extent place it: resized to scaled, of that the part kept (cover: the box, placed by
// gravity), laid at offset on a canvas (--pad: the box; else the part kept).
struct Placement {
    unsigned scaledWidth = 0, scaledHeight = 0;
    unsigned keptX = 0, keptY = 0, keptWidth = 0, keptHeight = 0;
    unsigned canvasWidth = 0, canvasHeight = 0, offsetX = 0, offsetY = 0;
};
Placement PlaceInBox(unsigned width, unsigned height, const FitOptions& fit);

// What the fit options cannot take together, as a usage error; empty when they go.
std::string FitOptionsError(const FitOptions& fit);
