#pragma once

#include "PixelFormat.h"
#include "reading/Picture.h"

// Whether any pixel is less than opaque.
bool HasTransparency(const Picture& picture);

// Every pixel laid over an opaque background, each channel (v * a + bg * (255 - a)) / 255
// rounded, as Pillow's alpha_composite lays a picture over an opaque one; all opaque after.
void ComposeOnto(Picture& picture, Rgb888 background);
