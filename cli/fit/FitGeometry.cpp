/*
 * Parses the crop and resize arguments, checks that the fit options go together and computes where
 * a picture lands in its box. Both parsers read digits through Number, which moves a position
 * along, and accept a text only when all of it is used. PlaceInBox works on sizes alone: first the
 * scaled size, then the part kept, then the canvas.
 */
#include "fit/FitGeometry.h"

#include "reading/Picture.h"

#include <algorithm>
#include <cmath>

namespace {

// Nine digits reach 999999999 at most, which fits a 32-bit unsigned, so the sum in Number cannot
// overflow.
constexpr std::size_t kMaxDigits = 9;

// Digits from at on into value; false when there are none or too many.
bool Number(const std::string& text, std::size_t& at, unsigned& value) {
    const std::size_t start = at;
    value = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9' && at - start < kMaxDigits)
        value = value * 10 + static_cast<unsigned>(text[at++] - '0');
    // A tenth digit fails here instead of being left over for the next token.
    return at > start && (at == text.size() || text[at] < '0' || text[at] > '9');
}

bool Expect(const std::string& text, std::size_t& at, char c) {
    if (at < text.size() && (text[at] == c || (c == 'x' && text[at] == 'X'))) {
        ++at;
        return true;
    }
    return false;
}

// Where a part of size small lies in size big along one side: ImageMagick's
// GravityAdjustGeometry (big / 2 - small / 2 for the centre, each halved on its own).
unsigned Along(unsigned big, unsigned small, int side) {
    if (side == 0)
        return 0;
    // Halving each on its own matters for odd sizes: 4 and 1 give 2 - 0 = 2, while (4 - 1) / 2
    // would give 1. small must not exceed big, or the unsigned subtraction wraps; PlaceInBox
    // ensures it by taking minimums.
    return side == 1 ? big / 2 - small / 2 : big - small;
}

unsigned Rounded(double size) {
    // Halves round up, and no side falls to 0: a 1000 x 1 picture scaled by 0.1 stays 1 pixel
    // high.
    return std::max(1u, static_cast<unsigned>(std::floor(size + 0.5)));
}

} // namespace

bool ParseCropBox(const std::string& text, CropBox& box, std::string& why) {
    std::size_t at = 0;
    if (!Number(text, at, box.width) || !Expect(text, at, 'x') || !Number(text, at, box.height) ||
        !Expect(text, at, '+') || !Number(text, at, box.x) || !Expect(text, at, '+') ||
        !Number(text, at, box.y) || at != text.size()) {
        why = "takes WxH+X+Y, a width and height and the offset of the top left corner "
              "(e.g. 200x100+10+20)";
        return false;
    }
    if (box.width == 0 || box.height == 0) {
        why = "a crop must be at least 1 x 1 pixels";
        return false;
    }
    return true;
}

bool ParseResizeBox(const std::string& text, unsigned& width, unsigned& height, std::string& why) {
    const std::size_t x = text.find_first_of("xX");
    const std::string w = text.substr(0, x), h = x == std::string::npos ? "" : text.substr(x + 1);
    std::size_t atW = 0, atH = 0;
    width = height = 0;
    if (x == std::string::npos || (w.empty() && h.empty()) ||
        (!w.empty() && (!Number(w, atW, width) || atW != w.size())) ||
        (!h.empty() && (!Number(h, atH, height) || atH != h.size()))) {
        why = "takes WxH, Wx or xH (the missing side keeps the aspect ratio), e.g. 800x480";
        return false;
    }
    // An omitted side is 0 as well, so the text and not the value tells "0x480" from "x480".
    if ((!w.empty() && width == 0) || (!h.empty() && height == 0)) {
        why = "a size must be at least 1 pixel";
        return false;
    }
    if (width > kMaxPictureSide || height > kMaxPictureSide) {
        why = "sides up to " + std::to_string(kMaxPictureSide) + " pixels";
        return false;
    }
    return true;
}

Placement PlaceInBox(unsigned width, unsigned height, const FitOptions& fit) {
    Placement p;
    const double w = width, h = height;
    if (fit.mode == FitMode::Stretch && fit.width != 0 && fit.height != 0) {
        p.scaledWidth = fit.width;
        p.scaledHeight = fit.height;
    } else {
        // A missing side borrows the other's scale, so contain and cover then agree. For 400 x 200
        // in 100 x 100, sx is 0.25 and sy 0.5: contain gives 100 x 50, cover 200 x 100.
        const double sx = fit.width != 0 ? fit.width / w : fit.height / h;
        const double sy = fit.height != 0 ? fit.height / h : sx;
        const double scale = fit.mode == FitMode::Cover ? std::max(sx, sy) : std::min(sx, sy);
        p.scaledWidth = Rounded(scale * w);
        p.scaledHeight = Rounded(scale * h);
    }
    if (!fit.upscale) { // each side at most the picture's, as ImageMagick's '>' has it
        p.scaledWidth = std::min(p.scaledWidth, width);
        p.scaledHeight = std::min(p.scaledHeight, height);
    }
    // An open side takes the scaled size, so nothing is cropped or padded along it.
    const unsigned boxWidth = fit.width != 0 ? fit.width : p.scaledWidth;
    const unsigned boxHeight = fit.height != 0 ? fit.height : p.scaledHeight;
    int gx = 1, gy = 1;
    for (const auto& g : kGravityWords)
        if (g.gravity == fit.gravity) {
            gx = g.x;
            gy = g.y;
        }
    p.keptWidth = std::min(p.scaledWidth, boxWidth);
    p.keptHeight = std::min(p.scaledHeight, boxHeight);
    // In the cover example above, a centred part starts at 200 / 2 - 100 / 2 = 50.
    p.keptX = Along(p.scaledWidth, p.keptWidth, gx);
    p.keptY = Along(p.scaledHeight, p.keptHeight, gy);
    p.canvasWidth = fit.pad ? boxWidth : p.keptWidth;
    p.canvasHeight = fit.pad ? boxHeight : p.keptHeight;
    p.offsetX = Along(p.canvasWidth, p.keptWidth, gx);
    p.offsetY = Along(p.canvasHeight, p.keptHeight, gy);
    return p;
}

std::string FitOptionsError(const FitOptions& fit) {
    // The Given flags can catch a default that was typed out, such as --fit contain, which the
    // value alone would not show.
    if (!fit.resize &&
        (fit.modeGiven || fit.gravityGiven || fit.pad || fit.upscale || fit.filterGiven))
        return "--fit, --gravity, --pad, --upscale and --filter say how to --resize: give "
               "--resize WxH";
    const bool bothSides = fit.width != 0 && fit.height != 0;
    if (fit.pad && !bothSides)
        return "--pad fills a box: --resize needs both sides (WxH)";
    if (fit.mode != FitMode::Contain && !bothSides)
        return "--fit " + std::string(FitWord(fit.mode)) +
               " fills a box: --resize needs both sides (WxH)";
    if (fit.gravityGiven && fit.mode != FitMode::Cover && !fit.pad)
        return "--gravity places the picture in the box: it goes with --fit cover or --pad";
    return {};
}
