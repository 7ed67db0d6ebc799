#pragma once

#include "fit/FitOptions.h"
#include "reading/Picture.h"

// --gamma, --brightness-contrast, then --saturation on red, green and blue (alpha kept), each
// as ImageMagick 6 computes it on values from 0 to 1: -gamma G: v^(1/G);
// -brightness-contrast B,C: slope tan(pi (C/100 + 1) / 4) (not below 0), intercept
// B/100 + (100 - B)/200 (1 - slope); -modulate 100,S: the HSL saturation times S/100, which is
// v -> L + S/100 (v - L) with L = (max + min) / 2. Rounded to 8 bits once, at the end.
void ApplyTone(Picture& picture, const FitOptions& fit);
