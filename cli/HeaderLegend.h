#pragma once

#include "HeaderCommand.h"

#include <string>
#include <vector>

// The lines of the comment that opens a header made other than the window program's way: the
// format and its bits, the rule, the channel and byte order and the number base, in words, so
// that a reader needs no tool to know what the codes mean. None for the window program's
// format, rule and order, whose header stays its Save's bytes. source: the palette's file
// name, put in safely.
std::vector<std::string> HeaderLegend(const HeaderOptions& options, const std::string& source);

// The format, its bits, the rule, the channel and byte order, a sentence a line, as the header
// legend and the preview sheet say them.
std::vector<std::string> PixelLegend(const PixelFormat& format, const PixelOptions& options);

// Text from outside made safe inside a C or Rust comment: no control bytes, nothing that
// opens or ends a comment.
std::string CommentSafe(const std::string& text);
