#pragma once

#include "Rgb888.h"

#include <cstdio>
#include <string>
#include <vector>

// The most colours an index array's palette holds: an index is at most 8 bits.
inline constexpr unsigned kMaxIndexColors = 256;

// The colours of a palette file in any form that header reads, for --palette; false after
// the message on err: the reader's ("FILE:LINE: what"), more than 256 colours at the line of
// the 257th, or none at all. Its warnings (alpha dropped) go to err too.
bool ReadIndexPalette(const std::string& path, std::vector<Rgb888>& colors, std::FILE* err);

// The bits of an index into that many colours: 1, 2, 4 or 8.
unsigned IndexBits(std::size_t colors);
