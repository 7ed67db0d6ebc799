#pragma once

#include "Rgb565Rules.h"

#include <cstdio>
#include <string>

struct HeaderOptions {
    ScaleRule rule = ScaleRule::Floor;
    CodeLayout layout;
    std::string prefix;
    bool guard = false;
    std::string guardName; // empty: derived from the output file's name
    bool comment = false;
    bool crlf = true;
    bool sanitize = false;
    std::string palette; // "-" for standard input
    std::string output;  // empty for standard output
};

// Streams the palette into the header. Bad input or a file that cannot be written: the
// message on err and status 1; an output file is then left as it was.
int RunHeader(const HeaderOptions& options, std::FILE* err);

// The include guard for an output path: its file name, sanitized ("colors.h" -> COLORS_H).
std::string GuardForPath(const std::string& path);
