#pragma once

#include <string>
#include <string_view>

// Whether bytes begin as a font file this program reads: a TrueType or OpenType font (TrueType
// or CFF outlines, "\0\1\0\0", "true", "OTTO"), a collection of them ("ttcf"), or a BDF
// bitmap font ("STARTFONT ").
bool LooksLikeFont(std::string_view first);

// Whether the file (not standard input, not a folder) begins as a font file.
bool IsFontFile(const std::string& path);

// Whether the file (not standard input, not a folder) begins as a BDF font.
bool IsBdfFile(const std::string& path);
