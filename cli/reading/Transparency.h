#pragma once

#include "PixelFormat.h"
#include "reading/Picture.h"

#include <string_view>

// Where an alpha-only format's values come from.
enum class AlphaSource {
    Alpha,    // the picture's alpha
    Darkness, // how dark each pixel is, times its alpha: black ink on white paper
};

inline constexpr struct {
    std::string_view word;
    AlphaSource source;
    std::string_view help; // for the legend
} kAlphaSourceWords[] = {
    {"alpha", AlphaSource::Alpha, "the picture's alpha"},
    {"darkness", AlphaSource::Darkness,
     "each pixel's darkness times its alpha, ((255 - grey) * a + 127) / 255, grey by Rec. 601 "
     "luma"},
};

// Whether any pixel is less than opaque.
bool HasTransparency(const Picture& picture);

// Every pixel laid over an opaque background, each channel (v * a + bg * (255 - a)) / 255
// rounded, as Pillow's alpha_composite lays a picture over an opaque one; all opaque after.
void ComposeOnto(Picture& picture, Rgb888 background);

// Each pixel's alpha becomes its darkness times its alpha, ((255 - grey) * a + 127) / 255,
// and its colour black: what an alpha-only format keeps of a picture drawn dark on light.
void AlphaFromDarkness(Picture& picture);
