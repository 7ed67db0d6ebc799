#pragma once

#include "mapping/Dither.h"
#include "mapping/ShownColors.h"
#include "reading/Picture.h"

#include <cstdint>
#include <vector>

// A picture's values, row after row from the top, as the format stores them (--swap and
// --bgr applied). Without dithering each is EncodePixel's value for the pixel's colour and
// alpha: what `tintora-cli code` prints. With dithering the colour channels go to the levels
// the display shows (ShownColors) and alpha is scaled by the rule; the arithmetic is integer only,
// so every host gives the same values.
class PictureEncoder {
public:
    PictureEncoder(const Picture& picture, const PixelFormat& format, const PixelOptions& options,
                   Dither dither, const ShownColors& shown);

    // The next row's width values.
    void NextRow(std::uint32_t* values);

private:
    // One 8-bit channel's part of a value, for every channel value: the parts of a pixel's
    // channels OR together into its value (grey formats use grey, from luma).
    struct PartTables {
        std::uint32_t red[256], green[256], blue[256], alpha[256], grey[256];
    };

    void EncodeRow(const std::uint8_t* row, std::uint32_t* values) const;
    void OrderedRow(const std::uint8_t* row, std::uint32_t* values) const;
    void DiffuseRow(const std::uint8_t* row, std::uint32_t* values);
    Rgb888 Source(const std::uint8_t* pixel) const;
    std::uint32_t Value(const Displayable& d, unsigned alpha) const;

    const Picture& m_picture;
    const PixelFormat& m_format;
    PixelOptions m_options;
    Dither m_dither;
    const ShownColors& m_shown;
    PartTables m_parts;
    unsigned m_y = 0;
    // Error diffusion: the error owed to this row and the next two, per channel, in 1/256 of
    // an 8-bit step, with a margin of two pixels on each side.
    std::vector<int> m_errors[kDitherReach + 1];
};
