#pragma once

#include "ColorCode.h"

#include <cstdint>

// The ways 8-bit channels become 5:6:5 codes in the wild, and back.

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

// How the fields sit in the 16-bit word.
struct CodeLayout {
    bool bgr = false;  // blue in the top five bits, red in the bottom five
    bool swap = false; // the two bytes exchanged, as SPI displays take them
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

constexpr std::uint16_t PackCode(Rgb565Fields f, CodeLayout layout) {
    const unsigned top = layout.bgr ? f.b5 : f.r5;
    const unsigned bottom = layout.bgr ? f.r5 : f.b5;
    const unsigned code = ((top & 0x1Fu) << 11) | ((f.g6 & 0x3Fu) << 5) | (bottom & 0x1Fu);
    return static_cast<std::uint16_t>(layout.swap ? ((code & 0xFFu) << 8) | (code >> 8) : code);
}

constexpr Rgb565Fields UnpackCode(std::uint16_t code, CodeLayout layout) {
    const unsigned c = layout.swap ? ((code & 0xFFu) << 8) | (code >> 8) : code;
    const unsigned top = c >> 11, g6 = (c >> 5) & 0x3Fu, bottom = c & 0x1Fu;
    return layout.bgr ? Rgb565Fields{bottom, g6, top} : Rgb565Fields{top, g6, bottom};
}

// The colour a display shows for the fields: each widened by repeating its top bits, so
// 0 stays 0 and the top level becomes 255.
constexpr Rgb888 WidenFields(Rgb565Fields f) {
    return {(f.r5 << 3) | (f.r5 >> 2), (f.g6 << 2) | (f.g6 >> 4), (f.b5 << 3) | (f.b5 >> 2)};
}

constexpr std::uint16_t EncodeColor(Rgb888 c, ScaleRule rule, CodeLayout layout) {
    return PackCode(ScaleColor(rule, c), layout);
}
