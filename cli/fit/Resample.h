#pragma once

#include "fit/FitOptions.h"
#include "reading/Picture.h"

// The picture at width x height. Nearest: each output pixel the source pixel under its
// centre, exactly. The others through stb_image_resize: in linear light (sRGB decoded
// before filtering, encoded after) with alpha premultiplied while filtering, so that
// transparent pixels lend no colour to their neighbours; the edges clamped. false when
// memory runs out.
bool Resample(const Picture& picture, unsigned width, unsigned height, ResizeFilter filter,
              Picture& out);
