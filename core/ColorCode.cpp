#include "ColorCode.h"

namespace {

// floor(channel * maxLevel / 255) in integers; equal to scaling by 1/255 and then by the
// level count in doubles, for every channel value.
constexpr unsigned ScaleChannel(unsigned channel, unsigned maxLevel) {
    return channel * maxLevel / 255u;
}

} // namespace

std::uint16_t ColorToCode(ColorRef color) {
    const unsigned r5 = ScaleChannel(color & 0xFFu, 31u);
    const unsigned g6 = ScaleChannel((color >> 8) & 0xFFu, 63u);
    const unsigned b5 = ScaleChannel((color >> 16) & 0xFFu, 31u);
    return static_cast<std::uint16_t>(((r5 & 0x1Fu) << 11) | ((g6 & 0x3Fu) << 5) | (b5 & 0x1Fu));
}
