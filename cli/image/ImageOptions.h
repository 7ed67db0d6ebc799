#pragma once

#include "PixelFormat.h"
#include "arrays/ImageForms.h"
#include "arrays/LvglImageFile.h"
#include "arrays/PixelStorage.h"
#include "fit/FitOptions.h"
#include "mapping/Dither.h"
#include "reading/Transparency.h"

#include <string>
#include <string_view>
#include <vector>

// Which frames of an animated picture image writes.
enum class Frames {
    First, // the first alone, with a warning that there are more
    All,   // every frame as composed for showing, with its delay
};

inline constexpr struct {
    std::string_view word;
    Frames frames;
} kFramesWords[] = {{"first", Frames::First}, {"all", Frames::All}};

// What image and the preview of a picture take beside the code, ink and output options.
struct ImageOptions {
    std::string name; // --name: the array's name, for a single picture
    Dither dither = Dither::None;
    BitOrder bitOrder = BitOrder::Msb;
    PixelLayout layout = PixelLayout::Rows;
    const ImageForm* form = &ImageForms()[0]; // --as
    bool progmem = false;
    bool background = false; // --background given: transparent pixels are composed onto it
    Rgb888 backgroundColor{0, 0, 0};
    unsigned scale = 1;      // preview: each pixel as scale x scale
    bool scaleGiven = false; // --scale given (a font's preview chooses its own without)
    std::string palette;     // --palette FILE: indices into its colours
    unsigned colors = 0;     // --colors N: indices into N colours chosen (0: none)
    FitOptions fit;          // orientation, crop, rotate, flip, resize, tone
    AlphaSource alphaSource = AlphaSource::Alpha; // --alpha-from, for alpha-only formats
    bool alphaSourceGiven = false;
    unsigned stride = 0; // --stride: bytes a row, padded with zeros (0: packed)
    LvglCompression compress = LvglCompression::None; // --compress
    bool raw = false;              // --raw: the picture file's own bytes in LVGL's descriptor
    Frames frames = Frames::First; // --frames
};
