#include "compress/Lz4Block.h"

#include <cstdint>
#include <vector>

namespace {

// The block format's rules: a match is 4 bytes or more, 65535 back at most; the last 5 bytes
// are literals, and the last match starts 12 bytes or more before the end.
constexpr std::size_t kMinMatch = 4;
constexpr std::size_t kMaxOffset = 65535;
constexpr std::size_t kLastLiterals = 5;
constexpr std::size_t kLastMatchStart = 12;
constexpr unsigned kHashBits = 16;

std::uint32_t Read32(const unsigned char* p) {
    return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t{p[3]} << 24;
}

std::uint32_t Hash(std::uint32_t four) {
    return (four * 2654435761u) >> (32 - kHashBits);
}

// A length past the token's 15: bytes of 255 while more follows, then the rest.
void AppendLength(std::size_t rest, std::string& out) {
    for (; rest >= 255; rest -= 255)
        out += static_cast<char>(255);
    out += static_cast<char>(rest);
}

// A sequence: the token (literals' count, match length - 4, 4 bits each), the literals, the
// match's offset, little-endian; matchLength 0: the last sequence, literals alone.
void AppendSequence(std::string_view literals, std::size_t offset, std::size_t matchLength,
                    std::string& out) {
    const std::size_t matchCode = matchLength == 0 ? 0 : matchLength - kMinMatch;
    const std::size_t literalNibble = literals.size() < 15 ? literals.size() : 15;
    const std::size_t matchNibble = matchCode < 15 ? matchCode : 15;
    out += static_cast<char>(literalNibble << 4 | matchNibble);
    if (literalNibble == 15)
        AppendLength(literals.size() - 15, out);
    out += literals;
    if (matchLength == 0)
        return;
    out += static_cast<char>(offset & 0xFFu);
    out += static_cast<char>(offset >> 8);
    if (matchNibble == 15)
        AppendLength(matchCode - 15, out);
}

} // namespace

std::string Lz4Block(std::string_view input) {
    const auto* in = reinterpret_cast<const unsigned char*>(input.data());
    const std::size_t size = input.size();
    std::string out;
    out.reserve(size / 2 + 16);
    std::size_t anchor = 0; // the first byte not yet written
    if (size > kLastMatchStart) {
        // Each four bytes' hash -> 1 + the last place they began; 0: none yet.
        std::vector<std::uint32_t> last(std::size_t{1} << kHashBits, 0);
        const std::size_t lastStart = size - kLastMatchStart, matchEnd = size - kLastLiterals;
        std::size_t at = 0;
        while (at <= lastStart) {
            const std::uint32_t four = Read32(in + at);
            std::uint32_t& slot = last[Hash(four)];
            const std::size_t candidate = slot;
            slot = static_cast<std::uint32_t>(at + 1);
            if (candidate == 0 || at - (candidate - 1) > kMaxOffset ||
                Read32(in + candidate - 1) != four) {
                ++at;
                continue;
            }
            const std::size_t from = candidate - 1;
            std::size_t length = kMinMatch;
            while (at + length < matchEnd && in[from + length] == in[at + length])
                ++length;
            AppendSequence(input.substr(anchor, at - anchor), at - from, length, out);
            at += length;
            anchor = at;
            // The place two back, so that the next match may begin inside this one.
            last[Hash(Read32(in + at - 2))] = static_cast<std::uint32_t>(at - 1);
        }
    }
    AppendSequence(input.substr(anchor), 0, 0, out);
    return out;
}
