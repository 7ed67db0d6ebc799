/*
 * Remembers the first colour met for each code and compares later ones with that first, not with
 * each other.
 */
#include "SharedCodes.h"

#include "PrintableText.h"

bool SharedCodes::Note(std::uint32_t code, const std::string& name, long line, Rgb888 color,
                       unsigned alpha, const std::string& codeText, std::string& warning) {
    const auto it = m_first.find(code);
    if (it == m_first.end()) {
        m_first.emplace(code, First{name, line, color, alpha});
        return false;
    }
    const First& first = it->second;
    if (first.color.r == color.r && first.color.g == color.g && first.color.b == color.b &&
        first.alpha == alpha)
        return false;
    // The code is part of the key, so one colour can be told again under another code. insert
    // gives false for a pair already told, and warning then stays untouched.
    const std::uint64_t rgba = (color.r << 24) | (color.g << 16) | (color.b << 8) | alpha;
    if (!m_told.insert(rgba << 32 | code).second)
        return false;
    warning = Quoted(name) + " and " + Quoted(first.name) + " (line " + std::to_string(first.line) +
              ") are different colours with one code, " + codeText;
    return true;
}
