#pragma once

#include "font/FontOptions.h"

#include <cstdio>
#include <string>
#include <vector>

// What the options cannot do together, as a usage error; empty when they can.
// name: --name.
std::string FontOptionsError(const FontOptions& options, const std::string& name);

// Reads every font, chooses and draws the characters, checks the form's fields, then writes it
// (to standard output when output is empty). Characters no font has are a warning each. Bad
// input or a glyph the form cannot hold: "FILE: what" or "tintora-cli: what" on err, status 1,
// nothing written. With check, writes nothing: 0 when output holds what would be written.
int RunFont(const std::vector<std::string>& fonts, const std::string& output,
            const FontOptions& options, const std::string& name, bool check, std::FILE* err);
