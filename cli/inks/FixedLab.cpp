#include "inks/FixedLab.h"

#include <cmath>

namespace {

constexpr int kQ = 20; // fixed point of linear light and of f(t)

constexpr std::uint64_t MulQ30(std::uint64_t a, std::uint64_t b) {
    return a * b >> 30;
}

// The sRGB curve in Q20: v / 255 / 12.92 up to 10, ((v / 255 + 0.055) / 1.055)^2.4 above,
// the power as q^2 times the fifth root of q^2.
constexpr std::uint32_t LinearOf(unsigned v) {
    if (v <= 10)
        return static_cast<std::uint32_t>((std::uint64_t{v} * 100 << kQ) / (255 * 1292));
    const std::uint64_t q = ((std::uint64_t{1000} * v + 14025) << 30) / 269025; // Q30
    const std::uint64_t q2 = MulQ30(q, q);
    std::uint64_t low = 0, high = std::uint64_t{1} << 30; // the largest z with z^5 <= q2
    while (low < high) {
        const std::uint64_t z = (low + high + 1) / 2, z2 = MulQ30(z, z);
        if (MulQ30(MulQ30(z2, z2), z) <= q2)
            low = z;
        else
            high = z - 1;
    }
    return static_cast<std::uint32_t>(MulQ30(q2, low) >> (30 - kQ));
}

struct LinearTable {
    std::uint32_t of[256];
};

constexpr LinearTable MakeLinearTable() {
    LinearTable table{};
    for (unsigned v = 0; v < 256; ++v)
        table.of[v] = LinearOf(v);
    return table;
}

constexpr LinearTable kLinear = MakeLinearTable();

// CIELAB's f(t), t and the result in Q20: the cube root above (6/29)^3, the line below. The
// root is the exact floor, whatever the host's cbrt gives as a first guess.
std::int64_t LabCurve(std::uint64_t t) {
    if (t <= 9286)
        return static_cast<std::int64_t>(t * 841 / 108 + (std::uint64_t{4} << kQ) / 29);
    const std::uint64_t cube = t << (2 * kQ); // under 2^62
    auto root = static_cast<std::uint64_t>(std::cbrt(static_cast<double>(cube)));
    while (root * root * root > cube)
        --root;
    while ((root + 1) * (root + 1) * (root + 1) <= cube)
        ++root;
    return static_cast<std::int64_t>(root);
}

} // namespace

FixedLab FixedLabOf(unsigned red, unsigned green, unsigned blue) {
    const std::uint64_t r = kLinear.of[red], g = kLinear.of[green], b = kLinear.of[blue];
    const std::int64_t fx = LabCurve((4124 * r + 3576 * g + 1805 * b) / 9505);
    const std::int64_t fy = LabCurve((2126 * r + 7152 * g + 722 * b) / 10000);
    const std::int64_t fz = LabCurve((193 * r + 1192 * g + 9505 * b) / 10890);
    constexpr std::int64_t scale = 1 << (kQ - 10);
    return {(116 * fy - (std::int64_t{16} << kQ)) / scale, 500 * (fx - fy) / scale,
            200 * (fy - fz) / scale};
}

std::uint64_t Cie76(const FixedLab& x, const FixedLab& y) {
    const std::int64_t dl = x.l - y.l, da = x.a - y.a, db = x.b - y.b;
    const auto n = static_cast<std::uint64_t>(dl * dl + da * da + db * db); // < 2^53
    auto root = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(n)));
    while (root * root > n)
        --root;
    while ((root + 1) * (root + 1) <= n)
        ++root;
    return root;
}
