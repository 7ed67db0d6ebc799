#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A picture as 8-bit red, green, blue and alpha, row after row from the top.
struct Picture {
    unsigned width = 0, height = 0;
    std::vector<std::uint8_t> rgba;

    const std::uint8_t* Row(unsigned y) const { return rgba.data() + std::size_t{y} * width * 4; }
};

// What a picture may be, checked from its file's header before the pixels take any memory:
// each side up to 16384 pixels, and 16,777,216 pixels (4096 x 4096) in all; the file itself
// up to 256 MiB.
inline constexpr unsigned kMaxPictureSide = 16384;
inline constexpr std::uint64_t kMaxPicturePixels = std::uint64_t{1} << 24;
inline constexpr std::uint64_t kMaxPictureFileBytes = std::uint64_t{256} << 20;
// A picture that is resized may be larger, a phone's 48-megapixel photo (8000 x 6000): its
// pixels are read whole (4 bytes each) before they are resized.
inline constexpr std::uint64_t kMaxResizedPicturePixels = std::uint64_t{3} << 24;
// An animation's frames read whole (--frames all): up to 1024 frames, and 16,777,216 pixels in
// all frames as composed (each the GIF's whole screen), 64 MiB of them.
inline constexpr unsigned kMaxAnimationFrames = 1024;
inline constexpr std::uint64_t kMaxAnimationPixels = std::uint64_t{1} << 24;
