#pragma once

#include "Rgb888.h"
#include "reading/Picture.h"

#include <vector>

// At most `colors` (1 to 256) colours that stand for the picture's pixels; alpha is not looked at,
// so transparent pixels are laid over their background first. When the picture has no more distinct
// colours than that, they are the answer. Otherwise boxes of RGB space are split, always the box
// holding the most CIELAB error, at the plane that takes away the most of it; then rounds map every
// pixel to its nearest colour by squared RGB distance (quick, and near enough for choosing; the
// picture itself is then mapped by --match, CIEDE2000 by default), and move each
// colour to where the CIELAB (CIE76) differences of its pixels sum least, keeping the colours of
// the round with the least difference in all. Integer arithmetic (libm's roots serve only as first
// guesses), so every host chooses the same colours. Sorted by red, then green, then blue.
std::vector<Rgb888> ChoosePalette(const Picture& picture, unsigned colors);
