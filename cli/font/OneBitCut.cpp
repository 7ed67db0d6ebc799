#include "font/OneBitCut.h"

#include <cstddef>

namespace {

constexpr unsigned kHalf = 128;

// Sets the dropped peaks of one line of pixels: `count` of them, `step` apart from `first`.
void KeepThinStrokes(const std::vector<std::uint8_t>& coverage, std::vector<std::uint8_t>& levels,
                     std::size_t first, std::size_t step, unsigned count) {
    const auto at = [&](unsigned k) { return first + step * k; };
    for (unsigned k = 0; k < count; ++k) {
        const unsigned c = coverage[at(k)];
        const unsigned before = k > 0 ? coverage[at(k - 1)] : 0;
        const unsigned after = k + 1 < count ? coverage[at(k + 1)] : 0;
        if (c == 0 || levels[at(k)] || c <= before || c < after)
            continue; // not a peak (of a plateau, its first pixel), or already set
        if ((k > 0 && levels[at(k - 1)]) || (k + 1 < count && levels[at(k + 1)]))
            continue; // the stroke already shows
        if (c + (before > after ? before : after) >= kHalf)
            levels[at(k)] = 1;
    }
}

} // namespace

std::vector<std::uint8_t> OneBitLevels(const std::vector<std::uint8_t>& coverage, unsigned width,
                                       unsigned height) {
    std::vector<std::uint8_t> levels(coverage.size());
    for (std::size_t i = 0; i < coverage.size(); ++i)
        levels[i] = coverage[i] >= kHalf;
    for (unsigned y = 0; y < height; ++y)
        KeepThinStrokes(coverage, levels, std::size_t{y} * width, 1, width);
    for (unsigned x = 0; x < width; ++x)
        KeepThinStrokes(coverage, levels, x, width, height);
    return levels;
}
