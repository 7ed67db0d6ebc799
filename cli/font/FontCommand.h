#pragma once

#include "files/OutputOptions.h"
#include "font/FontDrawing.h"
#include "font/FontOptions.h"

#include <cstdio>
#include <string>
#include <vector>

// What the options cannot do together, as a usage error; empty when they can.
// fonts: the operands (without --size, one must be a bitmap font); name: --name.
std::string FontOptionsError(const std::vector<std::string>& fonts, const FontOptions& options,
                             const std::string& name);

// Reads every font, chooses and draws the characters (--range, --symbols, --text FILE; by
// default 0x20-0x7E) and checks the form's fields: what font writes and the preview of a font
// draws. With bitmap fonts among them, at their size (font.size), which options.size must be
// or leave at 0. Characters no font has are a warning each. false after "FILE: what" on err.
bool MakeFont(const std::vector<std::string>& paths, const FontOptions& options,
              std::vector<LoadedFont>& fonts, BitmapFont& font, std::FILE* err);

// Reads every font, chooses and draws the characters, checks the form's fields, then writes it
// (to standard output when output has no file). With bitmap fonts among them, at their size,
// which --size must then be or leave out. Characters no font has are a warning each. Bad
// input or a glyph the form cannot hold: "FILE: what" or "tintora-cli: what" on err, status 1,
// nothing written. With --check, writes nothing: 0 when the file holds what would be written.
int RunFont(const std::vector<std::string>& fonts, const FontOptions& options,
            const std::string& name, const OutputOptions& output, std::FILE* err);
