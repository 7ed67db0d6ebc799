#pragma once

#include "files/OutputOptions.h"
#include "font/FontOptions.h"

#include <cstdio>
#include <string>
#include <vector>

// Without --scale, each pixel of a font's preview is drawn k x k, the smallest k that makes an
// em at least this many pixels.
inline constexpr unsigned kFontPreviewEm = 48;

// What preview of fonts cannot take, as a usage error; empty when it can. --text is the text
// to draw, not a file; --size may be left out where a bitmap font gives it.
std::string FontPreviewOptionsError(const std::vector<std::string>& fonts,
                                    const FontOptions& options);

// preview of fonts: a PNG of --text drawn twice, one above the other, each on white with a
// margin: first the fonts at full quality (8-bit coverage, advances and kerning unrounded, the
// pen between pixels), then what the display draws from the data the form --as holds (its
// FontForm's line). The font is the one font would write with the same options, but for the
// characters: without --range or --symbols, the text's own. Each pixel scale x scale (0:
// kFontPreviewEm's choice); the halves one scaled pixel apart, the gap transparent. Characters
// of the text the font lacks are a warning. Bad input as font reports it ("FILE: what", status
// 1, nothing written).
int RunFontPreview(const std::vector<std::string>& fonts, const FontOptions& options,
                   unsigned scale, const OutputOptions& output, std::FILE* err);
