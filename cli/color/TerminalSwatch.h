#pragma once

#include "Rgb888.h"

#include <string>
#include <string_view>

// When code and decode put colour swatches before their lines (--color).
enum class ColorWhen { Auto, Always, Never };

// The choices by the words of --color=WORD.
inline constexpr struct {
    std::string_view word;
    ColorWhen when;
} kColorWhenWords[] = {
    {"auto", ColorWhen::Auto}, {"always", ColorWhen::Always}, {"never", ColorWhen::Never}};

// Whether to show swatches on standard output now: never; always; or, by default, when it is
// a terminal that shows 24-bit colour and NO_COLOR is unset or empty (no-color.org). On a
// Windows console it turns the handling of escape sequences on first.
bool ShowSwatches(ColorWhen when);

// Two spaces on the colour, and the terminal's colours back: "\x1b[48;2;R;G;Bm  \x1b[0m".
std::string TerminalSwatch(Rgb888 color);
