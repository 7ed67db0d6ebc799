#pragma once

#include "reading/Picture.h"

#include <string>
#include <string_view>
#include <vector>

// A GIF's frames, each the whole logical screen as ImageMagick's -coalesce composes it: the
// screen transparent at first; a frame's pixels drawn at its offset (clipped to the screen),
// its transparent index leaving what lies below; then its disposal: 0, 1 (and the undefined
// 4-7) keep it, 2 makes its rectangle transparent again, 3 restores the screen as it was
// before the frame. Colours from the frame's local table, or the global one.
struct GifAnimation {
    std::vector<Picture> frames;
    std::vector<unsigned> delaysMs; // each frame's delay: its centiseconds x 10
};

// Decodes every frame with our own LZW decoder (GifLzw), every read bounds-checked; a GIF
// over kMaxAnimationFrames frames or kMaxAnimationPixels pixels in all is refused from its
// blocks before any frame is decoded. false with error, a phrase that says what is wrong: "a broken
// GIF (...)", or the limit it passes.
bool DecodeGifAnimation(std::string_view gif, GifAnimation& animation, std::string& error);
