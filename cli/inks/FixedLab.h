#pragma once

#include <cstdint>

// CIELAB from integers, so that every host computes the same: the sRGB curve (its fifth roots
// by bisection, at compile time), the D65 matrix scaled so that white is 1, and roots for which
// libm gives only a first guess, made the exact floor. L, a and b in 1/1024 of a unit; within
// a few hundredths of a unit of the floating point of Ciede2000.h (tests/cli/InksTest.cpp).
struct FixedLab {
    std::int64_t l, a, b;
};

FixedLab FixedLabOf(unsigned red, unsigned green, unsigned blue);

// The CIE76 colour difference, in 1/1024 of a unit: the floor of the root, exact.
std::uint64_t Cie76(const FixedLab& x, const FixedLab& y);
