#pragma once

#include "Rgb888.h"

#include <string>
#include <string_view>

// The lines the palette forms share. On failure, error says what is wrong, without a location.

// "R G B name" (GIMP, X11 rgb.txt) or "R G B A name" (GIMP with Channels: RGBA), leading
// blanks allowed; name is the rest, trimmed, and may be empty.
bool ParseNumbersAndName(std::string_view line, bool withAlpha, Rgb888& color, unsigned& alpha,
                         std::string_view& name, std::string& error);

// "NAME COLOUR": the colour is the last field (or a trailing "R, G, B"), the name everything
// before it ("ghost white #F8F8FF").
bool ParseNameAndColor(std::string_view line, std::string_view& name, Rgb888& color,
                       std::string& error);
