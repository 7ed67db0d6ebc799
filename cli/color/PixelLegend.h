#pragma once

#include "PixelFormat.h"

#include <string>
#include <vector>

// The format, its bits, the rule, the channel and byte order, a sentence a line, as a header's
// opening comment and the preview sheet say them, so that a reader needs no tool to know what
// the codes mean; the byte order last. source: what gives the alpha, "palette" or "picture".
std::vector<std::string> PixelLegend(const PixelFormat& format, const PixelOptions& options,
                                     const std::string& source = "palette");
