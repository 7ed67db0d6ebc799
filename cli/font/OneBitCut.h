#pragma once

#include <cstdint>
#include <vector>

// A glyph's coverage (0-255, width x height, rows from the top) cut to 1 bit a pixel. A pixel at
// least half covered is set. A stroke thinner than a pixel often covers none of its pixels by
// half: where a row (or a column) has a peak of coverage that, with its fuller neighbour, makes
// at least half a pixel of ink, and neither of them is set, the peak is set too. That is a
// rasteriser's dropout control done on coverage: the thin stems and bars of small sizes stay.
std::vector<std::uint8_t> OneBitLevels(const std::vector<std::uint8_t>& coverage, unsigned width,
                                       unsigned height);
