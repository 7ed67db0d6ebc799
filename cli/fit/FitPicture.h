#pragma once

#include "PixelFormat.h"
#include "fit/FitOptions.h"
#include "reading/Picture.h"

#include <string>
#include <vector>

// The steps that make a picture fit, in their fixed order: the EXIF orientation (unless
// ignored), --crop, --rotate, --flip, then --resize (cover's crop by --gravity, --pad's canvas
// filled with padColor, or transparent without one). Each step that changes the picture adds
// its sentence to steps, for the legend. false with error, a phrase that says what is wrong
// ("the crop 10x10+95+0 reaches past the picture's 100 x 80 pixels").
bool FitPicture(Picture& picture, unsigned orientation, const FitOptions& fit,
                const Rgb888* padColor, std::vector<std::string>& steps, std::string& error);

// The tone step (after transparent pixels meet --background), with its sentence.
void TonePicture(Picture& picture, const FitOptions& fit, std::vector<std::string>& steps);
