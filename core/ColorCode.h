#pragma once

#include <cstdint>

// 0x00BBGGRR, the layout of a Win32 COLORREF.
using ColorRef = std::uint32_t;

// 16-bit RGB 5:6:5 code of a colour: red in bits 15-11, green 10-5, blue 4-0.
// Each channel is scaled down by truncation, floor(c * levels / 255), which equals scaling by
// the double nearest 1/255 and then by the level count, for every channel value.
// Bits 24-31 are ignored.
//
// Written as multiply and shift because the exe is built for size, and for size the compiler
// keeps a divide instruction per channel. For c in 0..255, floor(c * 31 / 255) is
// (c * 249) >> 11 and floor(c * 63 / 255) is (c * 253) >> 10 (the unit tests check every
// colour). c * 249 stays below 2^16, so red and blue share one multiply, red in the low half
// and blue in the high half; each result then lands next to its place in the code. Always
// inline: built for size, the call would cost more than the conversion.
[[gnu::always_inline]] constexpr std::uint16_t ColorToCode(ColorRef color) {
    // Every mask is a 32-bit one: given a 16-bit mask, the compiler uses 16-bit instructions,
    // and the partial registers they leave stall the loops that use the code.
    const std::uint32_t redBlue = (color & 0x00FF00FFu) * 249u & 0xF800F800u;
    const std::uint32_t green = (color & 0x0000FF00u) * 253u & 0x00FC0000u;
    return static_cast<std::uint16_t>(redBlue | (redBlue >> 27) | (green >> 13));
}
