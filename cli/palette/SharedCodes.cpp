/*
 * Records which colours of a palette end up with the same code, so that a loss can be reported as
 * it happens and counted afterwards. Note fills both maps, one by code and one by colour with
 * code; the two queries read them and are final only after the last Note.
 */
#include "palette/SharedCodes.h"

namespace {

std::uint32_t ColorKey(Rgb888 c, unsigned alpha) {
    return alpha << 24 | c.r << 16 | c.g << 8 | c.b;
}

std::uint64_t CountKey(std::uint32_t code, Rgb888 c, unsigned alpha) {
    // The colour fills the upper 32 bits and the code the lower, so each pair has a key of its
    // own.
    return std::uint64_t{ColorKey(c, alpha)} << 32 | code;
}

} // namespace

const SharedCodes::First* SharedCodes::Note(std::uint32_t code, Rgb888 color, unsigned alpha,
                                            const std::string& name, long line) {
    const std::uint32_t key = ColorKey(color, alpha);
    const auto [it, added] = m_codes.try_emplace(code);
    Code& c = it->second;
    if (added) {
        c.first = {name, line};
        c.firstColor = key;
    }
    ++c.colors;
    const long seen = ++m_counts[CountKey(code, color, alpha)];
    if (key == c.firstColor)
        return nullptr;
    if (!c.shared) {
        c.shared = true;
        c.firstDifferent = name;
    }
    // For red, blue, blue under one code, the first blue returns red and the second null, as seen
    // is then 2. The pointer stays valid while the map grows, since unordered_map does not move
    // its elements.
    return seen == 1 ? &c.first : nullptr;
}

std::string SharedCodes::SharedWith(std::uint32_t code, Rgb888 color, unsigned alpha) const {
    const auto it = m_codes.find(code);
    if (it == m_codes.end() || !it->second.shared)
        return "";
    return ColorKey(color, alpha) == it->second.firstColor ? it->second.firstDifferent
                                                           : it->second.first.name;
}

long SharedCodes::OthersSharing(std::uint32_t code, Rgb888 color, unsigned alpha) const {
    const auto noted = m_codes.find(code);
    const auto same = m_counts.find(CountKey(code, color, alpha));
    if (noted == m_codes.end() || same == m_counts.end())
        return 0;
    // Repeats count: with red, blue, blue the answer is 3 - 1 = 2 for red and 3 - 2 = 1 for blue.
    return noted->second.colors - same->second;
}
