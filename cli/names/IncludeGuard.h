#pragma once

#include "files/OutputOptions.h"
#include "names/Languages.h"

#include <string>

// The include guard for an output path: its file name, character by character as names are
// sanitized ("colors.h" -> COLORS_H, "東京.h" -> U6771_U4EAC_H).
std::string GuardForPath(const std::string& path);

// The include guard --guard asks for: its NAME, or else the output path's; empty without it.
std::string GuardName(const OutputOptions& output);

// What --guard cannot take, as a usage error; empty when nothing. language: what the output is
// written in (none: bytes alone), as chosenBy picks it ("--style rust"); written: what goes
// to standard output ("header").
std::string IncludeGuardError(const OutputOptions& output, const Language* language,
                              const std::string& chosenBy, const std::string& written);
