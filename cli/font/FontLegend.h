#pragma once

#include "font/FontDrawing.h"
#include "font/FontOptions.h"

#include <string>
#include <vector>

// The lines of the comment at the top of what font writes: the fonts and their versions, the
// size and depth, the characters asked for, glyphs and bytes, kerning (with --kerning, how it
// is written: kerning), the line, and the command that makes it again (files by their names).
std::vector<std::string> FontLegend(const std::vector<LoadedFont>& fonts,
                                    const FontOptions& options, const BitmapFont& font,
                                    KerningLayout kerning, const std::string& name,
                                    const std::string& output);
