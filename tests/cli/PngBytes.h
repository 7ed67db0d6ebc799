#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

// A PNG of the given header whose image data is the scanlines as given (each row led by its
// filter byte), in stored deflate blocks: every byte of the file is what the test says.
// colourType: 0 grey, 2 RGB, 3 palette, 4 grey and alpha, 6 RGBA.
std::string PngBytes(std::uint32_t width, std::uint32_t height, int depth, int colourType,
                     const std::string& scanlines);

// An 8-bit RGBA PNG of the pixels (4 bytes each, rows from the top, no filter bytes).
std::string RgbaPng(std::uint32_t width, std::uint32_t height, const std::string& rgba);

// Bytes from a list of channel values (each 0 to 255), e.g. RGBA pixels for RgbaPng.
std::string Pixels(std::initializer_list<unsigned> rgba);
