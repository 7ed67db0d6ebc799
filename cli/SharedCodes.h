#pragma once

#include "PixelFormat.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>

// Finds colours of a palette that become one code: a format with fewer levels, or a rule,
// can merge colours the palette keeps apart.
class SharedCodes {
public:
    // The warning (without a location) when an earlier, different colour got the same code:
    // once for each colour that meets the first colour of its code, however often it comes.
    bool Note(std::uint32_t code, const std::string& name, long line, Rgb888 color, unsigned alpha,
              const std::string& codeText, std::string& warning);

private:
    struct First {
        std::string name;
        long line;
        Rgb888 color;
        unsigned alpha;
    };
    std::unordered_map<std::uint32_t, First> m_first;
    std::unordered_set<std::uint64_t> m_told; // code and colour, RGBA in the high half
};
