#pragma once

#include "color/CodeOptions.h"
#include "header/HeaderStyles.h"

#include <string>
#include <vector>

// The lines of the comment that opens a header made other than the window program's way: the
// format and its bits, the rule, the channel and byte order and the number base, in words, so
// that a reader needs no tool to know what the codes mean. None for the window program's
// format, rule and order, whose header stays its Save's bytes. source: the palette's file
// name, put in safely.
std::vector<std::string> HeaderLegend(const CodeOptions& code, const HeaderStyle& style,
                                      const std::string& source);
