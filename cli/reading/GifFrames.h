#pragma once

#include <string_view>

// A GIF's frames, counted from its blocks without decoding any: the walk stops after atMost
// frames, at the trailer, at a byte it does not know, or where the file ends.
struct GifFrames {
    unsigned count = 0;
    bool firstWhole = false; // the first frame's data ends before the file does
};

GifFrames CountGifFrames(std::string_view gif, unsigned atMost);
