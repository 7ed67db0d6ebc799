#pragma once

#include "fit/FitOptions.h"
#include "reading/Picture.h"

// Steps that move pixels without changing any: each output pixel is one source pixel.

// The rectangle, which must lie inside the picture.
Picture Cropped(const Picture& picture, const CropBox& box);

// Turned clockwise by quarterTurns x 90 degrees.
Picture Rotated(const Picture& picture, unsigned quarterTurns);

// Mirrored: Horizontal swaps left and right, Vertical top and bottom.
Picture Flipped(const Picture& picture, Flip flip);

// Upright by an EXIF orientation (1-8, as TIFF's tag 274 numbers them); others leave it be.
Picture Oriented(const Picture& picture, unsigned orientation);

// What an EXIF orientation does to the stored rows to make them upright, in words
// ("turned 90 degrees clockwise"); empty for 1 and unknown values.
const char* OrientationWords(unsigned orientation);
