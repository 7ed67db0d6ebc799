#pragma once

#include "Rgb888.h"

#include <cstdint>
#include <string>
#include <unordered_map>

// Finds the colours of a palette that become one code: a format with fewer levels, or a rule,
// can merge colours the palette keeps apart. Colours are told apart with their alpha; a colour
// given twice is no loss. Memory grows with the distinct colours, not with the palette.
class SharedCodes {
public:
    struct First {
        std::string name;
        long line;
    };

    // Notes a colour of the palette, in order, and its code. Returns the first colour of that
    // code when this colour is a different one that meets it for the first time, else null.
    const First* Note(std::uint32_t code, Rgb888 color, unsigned alpha, const std::string& name,
                      long line);

    // Once every colour is noted, for a colour noted with its code: the first colour, different
    // from it, that got the same code (empty when none did), and how many of the colours noted
    // with that code are different from it.
    std::string SharedWith(std::uint32_t code, Rgb888 color, unsigned alpha) const;
    long OthersSharing(std::uint32_t code, Rgb888 color, unsigned alpha) const;

private:
    struct Code {
        First first;
        std::uint32_t firstColor;
        bool shared = false; // a different colour got it too; firstDifferent names the first
        std::string firstDifferent;
        long colors = 0;
    };

    std::unordered_map<std::uint32_t, Code> m_codes;
    std::unordered_map<std::uint64_t, long> m_counts; // by colour and code
};
