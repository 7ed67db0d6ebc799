#include "reading/GifLzw.h"

#include <array>

namespace {

constexpr unsigned kMaxCodes = 4096; // 12-bit codes

// Reads codes of a given width from the data, low bit first.
class CodeReader {
public:
    explicit CodeReader(std::string_view data) : m_data(data) {}

    // false when the data ends before the code does.
    bool Next(unsigned width, unsigned& code) {
        while (m_held < width) {
            if (m_at >= m_data.size())
                return false;
            m_bits |= std::uint32_t{static_cast<unsigned char>(m_data[m_at++])} << m_held;
            m_held += 8;
        }
        code = m_bits & ((1u << width) - 1);
        m_bits >>= width;
        m_held -= width;
        return true;
    }

private:
    std::string_view m_data;
    std::size_t m_at = 0;
    std::uint32_t m_bits = 0;
    unsigned m_held = 0;
};

} // namespace

bool DecodeGifLzw(std::string_view data, unsigned minCodeSize, std::size_t count,
                  std::vector<std::uint8_t>& indices, std::string& error) {
    indices.clear();
    if (minCodeSize < 2 || minCodeSize > 8) {
        error = "an LZW code size of " + std::to_string(minCodeSize) + ", not 2 to 8";
        return false;
    }
    indices.reserve(count);
    // Each code is its prefix's string and one more index; the string is written backwards.
    std::array<std::uint16_t, kMaxCodes> prefix{};
    std::array<std::uint8_t, kMaxCodes> suffix{}, first{};
    std::array<std::uint16_t, kMaxCodes> length{};
    const unsigned clear = 1u << minCodeSize, end = clear + 1;
    for (unsigned c = 0; c < clear; ++c) {
        suffix[c] = first[c] = static_cast<std::uint8_t>(c);
        length[c] = 1;
    }
    unsigned next = clear + 2, width = minCodeSize + 1;
    int previous = -1; // the code before, -1 after a clear
    CodeReader reader(data);
    std::array<std::uint8_t, kMaxCodes> string{};
    while (indices.size() < count) {
        unsigned code = 0;
        if (!reader.Next(width, code)) {
            error = "its LZW data ends after " + std::to_string(indices.size()) + " of its " +
                    std::to_string(count) + " pixels";
            indices.clear();
            return false;
        }
        if (code == clear) {
            next = clear + 2;
            width = minCodeSize + 1;
            previous = -1;
            continue;
        }
        if (code == end) {
            error = "its LZW data ends after " + std::to_string(indices.size()) + " of its " +
                    std::to_string(count) + " pixels";
            indices.clear();
            return false;
        }
        // The code being made is known only as the previous string and its own first index.
        if (code > next || (code == next && previous < 0)) {
            error = "an LZW code (" + std::to_string(code) + ") past its table (" +
                    std::to_string(next) + " codes)";
            indices.clear();
            return false;
        }
        if (previous >= 0 && next < kMaxCodes) {
            // The new code: the previous string and the first index of this one (of the
            // previous string itself when this code is the one being made).
            prefix[next] = static_cast<std::uint16_t>(previous);
            first[next] = first[previous];
            suffix[next] = code == next ? first[previous] : first[code];
            length[next] = static_cast<std::uint16_t>(length[previous] + 1);
            ++next;
            if (next == (1u << width) && width < 12)
                ++width;
        }
        const unsigned n = length[code];
        for (unsigned c = code, i = n; i > 0; c = prefix[c])
            string[--i] = suffix[c];
        for (unsigned i = 0; i < n && indices.size() < count; ++i)
            indices.push_back(string[i]);
        previous = static_cast<int>(code);
    }
    return true;
}
