#pragma once

#include "ColorCode.h"

#include <cstdint>

// The ways 8-bit channels become the 5:6:5 fields in the wild; PixelFormat packs them.

enum class ScaleRule {
    Floor, // floor(v * levels / 255): the window program's ColorToCode
    Shift, // the top bits: v >> 3, v >> 2
    Round, // the nearest level: (v * levels + 127) / 255
};

struct Rgb565Fields {
    unsigned r5; // 0-31
    unsigned g6; // 0-63
    unsigned b5; // 0-31
};

struct Rgb888 {
    unsigned r, g, b; // 0-255
};

constexpr Rgb565Fields ScaleColor(ScaleRule rule, Rgb888 c) {
    switch (rule) {
    case ScaleRule::Shift:
        return {c.r >> 3, c.g >> 2, c.b >> 3};
    case ScaleRule::Round:
        return {(c.r * 31u + 127u) / 255u, (c.g * 63u + 127u) / 255u, (c.b * 31u + 127u) / 255u};
    case ScaleRule::Floor:
        break;
    }
    // Through ColorToCode itself, so this rule can never drift from the window program's.
    const unsigned code = ColorToCode(c.r | (c.g << 8) | (c.b << 16));
    return {code >> 11, (code >> 5) & 0x3Fu, code & 0x1Fu};
}
