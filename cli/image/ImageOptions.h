#pragma once

#include "PixelFormat.h"
#include "arrays/ImageForms.h"
#include "arrays/LvglImageFile.h"
#include "arrays/PixelStorage.h"
#include "fit/FitOptions.h"
#include "inks/NearestInk.h"
#include "inks/PanelProfiles.h"
#include "mapping/Dither.h"
#include "reading/Transparency.h"

#include <string>
#include <vector>

// What image (and preview of a picture) takes beside the code options, the output, and of
// header's options the guard and --check.
struct ImageOptions {
    std::string name; // --name: the array's name, for a single picture
    Dither dither = Dither::None;
    BitOrder bitOrder = BitOrder::Msb;
    PixelLayout layout = PixelLayout::Rows;
    const ImageForm* form = &ImageForms()[0]; // --as
    bool progmem = false;
    bool background = false; // --background given: transparent pixels are composed onto it
    Rgb888 backgroundColor{0, 0, 0};
    bool crlf = false;                    // --eol crlf; images are written with LF by default
    unsigned scale = 1;                   // preview: each pixel as scale x scale
    const PanelProfile* panel = nullptr;  // --panel: the panel's ink codes instead of a format
    InkMatch match = InkMatch::Ciede2000; // --match
    bool measuredInks = true;             // --inks: measured colours where known, or nominal
    bool matchGiven = false, inksGiven = false;
    bool formatGiven = false; // --format or --rule, which a panel's codes do not take
    std::string palette;      // --palette FILE: indices into its colours
    unsigned colors = 0;      // --colors N: indices into N colours chosen (0: none)
    FitOptions fit;           // orientation, crop, rotate, flip, resize, tone
    AlphaSource alphaSource = AlphaSource::Alpha; // --alpha-from, for alpha-only formats
    bool alphaSourceGiven = false;
    unsigned stride = 0; // --stride: bytes a row, padded with zeros (0: packed)
    LvglCompression compress = LvglCompression::None; // --compress
};
