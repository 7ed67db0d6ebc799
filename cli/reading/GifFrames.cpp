#include "reading/GifFrames.h"

#include <cstddef>

namespace {

constexpr std::size_t kHeader = 6;           // "GIF89a"
constexpr std::size_t kScreenDescriptor = 7; // size, flags, background, aspect
constexpr std::size_t kImageDescriptor = 9;  // position, size, flags
constexpr unsigned char kExtension = 0x21, kImage = 0x2C;

// The size of the colour table that flags announce, 0 for none.
std::size_t ColorTableSize(unsigned char flags) {
    return flags & 0x80 ? 3u << ((flags & 7) + 1) : 0;
}

// Skips data sub-blocks (a length byte, that many bytes) up to the empty one; false when the
// file ends first.
bool SkipSubBlocks(std::string_view gif, std::size_t& at) {
    while (at < gif.size()) {
        const std::size_t length = static_cast<unsigned char>(gif[at]);
        ++at;
        if (length == 0)
            return true;
        at += length;
    }
    return false;
}

} // namespace

GifFrames CountGifFrames(std::string_view gif, unsigned atMost) {
    GifFrames frames;
    std::size_t at = kHeader + kScreenDescriptor;
    if (gif.size() < at)
        return frames;
    at += ColorTableSize(static_cast<unsigned char>(gif[kHeader + 4]));
    while (frames.count < atMost && at < gif.size()) {
        const unsigned char block = static_cast<unsigned char>(gif[at]);
        if (block == kExtension) {
            at += 2; // the introducer and the label
            if (!SkipSubBlocks(gif, at))
                break;
        } else if (block == kImage) {
            if (gif.size() < at + 1 + kImageDescriptor)
                break;
            const unsigned char flags = static_cast<unsigned char>(gif[at + kImageDescriptor]);
            at += 1 + kImageDescriptor + ColorTableSize(flags) + 1; // + the LZW code size
            const bool whole = SkipSubBlocks(gif, at);
            if (++frames.count == 1)
                frames.firstWhole = whole;
            if (!whole)
                break;
        } else {
            break; // the trailer, or a byte no GIF has here
        }
    }
    return frames;
}
