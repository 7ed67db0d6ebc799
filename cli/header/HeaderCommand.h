#pragma once

#include "color/CodeOptions.h"
#include "header/HeaderStyles.h"
#include "header/HeaderText.h"
#include "inks/NearestInk.h"
#include "inks/PanelProfiles.h"

#include <cstdio>
#include <string>

// What the header command takes beside the code options.
struct HeaderOptions {
    const HeaderStyle* style = &HeaderStyles()[0];
    std::string prefix;
    bool guard = false;
    std::string guardName; // empty: derived from the output file's name
    CommentForm comment = CommentForm::None;
    bool crlf = true;
    bool sanitize = false;
    bool check = false;                  // compare with the output file instead of writing it
    const PanelProfile* panel = nullptr; // --panel: each colour's nearest ink's code
    InkMatch match = InkMatch::Ciede2000;
    bool measuredInks = true;
    bool matchGiven = false, inksGiven = false;
    bool formatGiven = false; // --format or --rule, which a panel's codes do not take
};

// What the options cannot take together, as a usage error; empty when nothing. output: -o's
// FILE, empty for standard output.
std::string HeaderOptionsError(const HeaderOptions& header, const CodeOptions& code,
                               const std::string& output);

// Streams the palette into the header (RunPaletteCommand): to output, or standard output when
// it is empty. Repairs and notes as warnings on err. With check, writes nothing: 0 when output
// holds exactly the header, else 1 and why.
int RunHeader(const std::string& palette, const std::string& output, const CodeOptions& code,
              const HeaderOptions& header, std::FILE* err);

// The include guard for an output path: its file name, character by character as names are
// sanitized ("colors.h" -> COLORS_H, "東京.h" -> U6771_U4EAC_H).
std::string GuardForPath(const std::string& path);

// The include guard --guard asks for: its NAME, or else the output path's; empty without it.
std::string GuardName(const HeaderOptions& header, const std::string& output);
