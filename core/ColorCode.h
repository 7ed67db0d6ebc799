#pragma once

#include <cstdint>

// 0x00BBGGRR, the layout of a Win32 COLORREF.
using ColorRef = std::uint32_t;

// 16-bit RGB 5:6:5 code of a colour: red in bits 15-11, green 10-5, blue 4-0.
// Each channel is scaled down by truncation, floor(c * levels / 255), which equals scaling by
// the double nearest 1/255 and then by the level count, for every channel value.
// Bits 24-31 are ignored. Inline, so that loops over many colours vectorise.
constexpr std::uint16_t ColorToCode(ColorRef color) {
    const unsigned r5 = (color & 0xFFu) * 31u / 255u;
    const unsigned g6 = ((color >> 8) & 0xFFu) * 63u / 255u;
    const unsigned b5 = ((color >> 16) & 0xFFu) * 31u / 255u;
    return static_cast<std::uint16_t>(((r5 & 0x1Fu) << 11) | ((g6 & 0x3Fu) << 5) | (b5 & 0x1Fu));
}
