#pragma once

#include <string_view>

// The ways 8-bit channels become fewer bits in the wild; every pixel format takes each.
enum class ScaleRule {
    Floor, // floor(v * levels / 255): the window program's ColorToCode
    Shift, // the top bits: v >> (8 - n)
    Round, // the nearest level: (v * levels + 127) / 255
};

// The rules by the words the command line and headers use for them.
inline constexpr struct {
    std::string_view word;
    ScaleRule rule;
} kScaleRuleWords[] = {
    {"floor", ScaleRule::Floor}, {"shift", ScaleRule::Shift}, {"round", ScaleRule::Round}};

// An 8-bit channel v at n bits: floor v*m/255, shift v>>(8-n), round (v*m+127)/255, where
// m = 2^n - 1.
constexpr unsigned ScaleChannel(ScaleRule rule, unsigned v, unsigned bits) {
    const unsigned m = (1u << bits) - 1u;
    switch (rule) {
    case ScaleRule::Shift:
        return v >> (8u - bits);
    case ScaleRule::Round:
        return (v * m + 127u) / 255u;
    case ScaleRule::Floor:
        break;
    }
    return v * m / 255u;
}
