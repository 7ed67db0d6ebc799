#pragma once

#include <cstdint>

// 0x00BBGGRR, the layout of a Win32 COLORREF.
using ColorRef = std::uint32_t;

// 16-bit RGB 5:6:5 code of a colour: red in bits 15-11, green 10-5, blue 4-0.
// Each channel is scaled down by truncation (floor(c * levels / 255)); bits 24-31 are ignored.
std::uint16_t ColorToCode(ColorRef color);
