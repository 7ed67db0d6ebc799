#pragma once

#include "inks/Ciede2000.h"

#include "Rgb888.h"

#include <cstddef>
#include <string_view>
#include <vector>

// How the nearest of a set of colours is told.
enum class InkMatch {
    Ciede2000, // the least CIEDE2000 difference (CIELAB under D65)
    Rgb,       // the least squared distance of red, green and blue
};

// The matches by the words of --match, in the order the help lists them.
inline constexpr struct {
    std::string_view word;
    InkMatch match;
    std::string_view help; // for the legend
} kInkMatchWords[] = {
    {"ciede2000", InkMatch::Ciede2000,
     "the least CIEDE2000 difference (CIELAB, D65, kL = kC = kH = 1)"},
    {"rgb", InkMatch::Rgb, "the least squared distance of red, green and blue"},
};

// Which of an ink's colours it is matched by and shown as, by the words of --inks.
inline constexpr struct {
    std::string_view word;
    bool measured;
} kInkColorWords[] = {{"measured", true}, {"nominal", false}};

// A set of colours (a panel's inks, a palette) and the nearest of them to any colour. Of two
// or more equally near, the first in the set's order.
class NearestInk {
public:
    NearestInk(std::vector<Rgb888> colors, InkMatch match);

    // The position of the nearest colour to r, g, b (0 to 255, fractions allowed).
    std::size_t Nearest(double r, double g, double b) const;

    const std::vector<Rgb888>& Colors() const { return m_colors; }

private:
    std::vector<Rgb888> m_colors;
    std::vector<Lab> m_labs;
    InkMatch m_match;
};
