/*
 * Walks a picture's RGBA bytes four at a time, either to look for an alpha below 255 or to rewrite
 * each pixel in place.
 */
#include "reading/Transparency.h"

bool HasTransparency(const Picture& picture) {
    for (std::size_t i = 3; i < picture.rgba.size(); i += 4)
        if (picture.rgba[i] != 255)
            return true;
    return false;
}

void ComposeOnto(Picture& picture, Rgb888 background) {
    const unsigned bg[3] = {background.r, background.g, background.b};
    for (std::size_t i = 0; i < picture.rgba.size(); i += 4) {
        const unsigned a = picture.rgba[i + 3];
        // Adding 127 before the division rounds to nearest: black at alpha 128 over white gives
        // (255 * 127 + 127) / 255 = 127.
        for (int c = 0; c < 3; ++c)
            picture.rgba[i + c] = static_cast<std::uint8_t>(
                (picture.rgba[i + c] * a + bg[c] * (255 - a) + 127) / 255);
        picture.rgba[i + 3] = 255;
    }
}

void AlphaFromDarkness(Picture& picture) {
    for (std::size_t i = 0; i < picture.rgba.size(); i += 4) {
        std::uint8_t* p = &picture.rgba[i];
        // Taken before the colour is cleared below; a grey level of 0 at alpha 200 gives an alpha
        // of 200.
        const unsigned dark = 255 - GreyLevel({p[0], p[1], p[2]});
        p[3] = static_cast<std::uint8_t>((dark * p[3] + 127) / 255);
        p[0] = p[1] = p[2] = 0;
    }
}
