#pragma once

#include "HeaderText.h"
#include "PixelFormat.h"

#include <cstdio>
#include <string>

struct HeaderOptions {
    const PixelFormat* format = &DefaultPixelFormat();
    PixelOptions pixel; // rule and layout
    bool decimal = false;
    std::string prefix;
    bool guard = false;
    std::string guardName; // empty: derived from the output file's name
    CommentForm comment = CommentForm::None;
    HeaderStyle style = HeaderStyle::Define;
    bool crlf = true;
    bool sanitize = false;
    bool check = false;  // compare with output instead of writing it
    std::string palette; // "-" for standard input
    std::string output;  // empty for standard output
};

// Streams the palette into the header; repairs and notes as warnings on err. Bad input or a
// file that cannot be read or written: the message on err and status 1; an output file is
// then left as it was. With check, writes nothing: 0 when output holds exactly the header,
// else 1 and why.
int RunHeader(const HeaderOptions& options, std::FILE* err);

// The include guard for an output path: its file name, character by character as names are
// sanitized ("colors.h" -> COLORS_H, "東京.h" -> U6771_U4EAC_H).
std::string GuardForPath(const std::string& path);
