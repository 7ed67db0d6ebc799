#pragma once

#include "Rgb888.h"
#include "ScaleRule.h"

#include <cstdint>
#include <string>
#include <string_view>

// The pixel formats that display libraries and panels take colour constants in, each one row.
// A value's fields sit from the top down in the order alpha, red, green, blue (blue first
// with --bgr), packed at the bottom of the storage; a grey format holds one level (and alpha
// above it, where it has one); an alpha-only format holds alpha alone.
struct PixelFormat {
    std::string_view name;
    unsigned alpha, red, green, blue; // field widths in bits; 0: no such field
    unsigned grey;                    // width of the grey level; 0 for colour formats
    unsigned storage;                 // bits of the value: 8, 16, 24 or 32
    bool bytePerChannel;              // each field at the top of a byte of its own (18-bit SPI)
    bool blueFirst;                   // blue in the top field, red in the bottom
    // How values lie in an array: in elements of 16 bits (one a value) or of 8 (a value's
    // bytes, the top one first; values narrower than a byte packed several to one).
    unsigned elementBits;
    bool lowByteFirst; // a value's bytes the low one first, as a little-endian memory holds them
    bool alphaPlane;   // the alpha bytes in a plane of their own after every pixel's colour
    // LVGL 9's colour format for the values as they lie in a little-endian memory, and with
    // --swap; empty: none. lvglBlueFirst: LVGL's order has blue in the top field (with --bgr
    // for a format whose red is on top).
    std::string_view lvgl, lvglSwapped;
    bool lvglBlueFirst;
    std::string_view use; // who takes it, for --help

    // Alpha and nothing else: a coverage that the display tints with a colour of its own.
    constexpr bool AlphaOnly() const { return alpha != 0 && grey == 0 && red == 0; }
    // The bits of a value that several share a byte with: a grey level or an alpha alone
    // narrower than a byte; 0 for the others.
    constexpr unsigned PackedBits() const {
        const unsigned bits = AlphaOnly() ? alpha : alpha == 0 ? grey : 0;
        return bits < 8 ? bits : 0;
    }
};

inline constexpr PixelFormat kPixelFormats[] = {
    {"rgb565", 0, 5, 6, 5, 0, 16, false, false, 16, false, false, "LV_COLOR_FORMAT_RGB565",
     "LV_COLOR_FORMAT_RGB565_SWAPPED", false, "16-bit colour TFTs (the default)"},
    {"bgr565", 0, 5, 6, 5, 0, 16, false, true, 16, false, false, "LV_COLOR_FORMAT_RGB565",
     "LV_COLOR_FORMAT_RGB565_SWAPPED", false, "the same, blue in the top bits"},
    {"rgb555", 0, 5, 5, 5, 0, 16, false, false, 16, false, false, "", "", false,
     "15-bit colour, top bit 0"},
    {"argb1555", 1, 5, 5, 5, 0, 16, false, false, 16, false, false, "LV_COLOR_FORMAT_ARGB1555", "",
     false, "15-bit colour and an alpha bit"},
    {"rgb444", 0, 4, 4, 4, 0, 16, false, false, 16, false, false, "", "", false,
     "12-bit colour in 16 bits"},
    {"argb4444", 4, 4, 4, 4, 0, 16, false, false, 16, false, false, "LV_COLOR_FORMAT_ARGB4444", "",
     false, "12-bit colour and 4 bits of alpha"},
    {"rgb332", 0, 3, 3, 2, 0, 8, false, false, 8, false, false, "", "", false, "8-bit colour"},
    {"rgb666", 0, 6, 6, 6, 0, 24, true, false, 8, false, false, "", "", false,
     "18-bit SPI panels: 3 bytes, 6 top bits each"},
    {"rgb888", 0, 8, 8, 8, 0, 24, false, false, 8, false, false, "LV_COLOR_FORMAT_RGB888", "", true,
     "24-bit colour 0xRRGGBB"},
    {"argb8888", 8, 8, 8, 8, 0, 32, false, false, 8, true, false, "LV_COLOR_FORMAT_ARGB8888", "",
     false, "32-bit colour and alpha, bytes B, G, R, A (LVGL)"},
    {"xrgb8888", 0, 8, 8, 8, 0, 32, false, false, 8, true, false, "LV_COLOR_FORMAT_XRGB8888", "",
     false, "32-bit colour, bytes B, G, R, 0 (LVGL)"},
    {"argb8565", 8, 5, 6, 5, 0, 24, false, false, 8, true, false, "LV_COLOR_FORMAT_ARGB8565", "",
     false, "RGB565 and alpha, 3 bytes a pixel (LVGL)"},
    {"rgb565a8", 8, 5, 6, 5, 0, 24, false, false, 8, true, true, "LV_COLOR_FORMAT_RGB565A8", "",
     false, "RGB565 plane, then an alpha plane (LVGL)"},
    {"grey8", 0, 0, 0, 0, 8, 8, false, false, 8, false, false, "LV_COLOR_FORMAT_L8", "", false,
     "256 grey levels"},
    {"grey4", 0, 0, 0, 0, 4, 8, false, false, 8, false, false, "", "", false,
     "16 grey levels (SSD1322-class OLEDs)"},
    {"grey2", 0, 0, 0, 0, 2, 8, false, false, 8, false, false, "", "", false, "4 grey levels"},
    {"grey1", 0, 0, 0, 0, 1, 8, false, false, 8, false, false, "", "", false,
     "monochrome: 0 black, 1 white"},
    {"al88", 8, 0, 0, 0, 8, 16, false, false, 8, true, false, "LV_COLOR_FORMAT_AL88", "", false,
     "grey level and alpha, bytes L, A (LVGL)"},
    {"a8", 8, 0, 0, 0, 0, 8, false, false, 8, false, false, "LV_COLOR_FORMAT_A8", "", false,
     "alpha only, tinted by the display (LVGL icons)"},
    {"a4", 4, 0, 0, 0, 0, 8, false, false, 8, false, false, "LV_COLOR_FORMAT_A4", "", false,
     "alpha only, 16 levels, 2 pixels a byte"},
    {"a2", 2, 0, 0, 0, 0, 8, false, false, 8, false, false, "LV_COLOR_FORMAT_A2", "", false,
     "alpha only, 4 levels, 4 pixels a byte"},
    {"a1", 1, 0, 0, 0, 0, 8, false, false, 8, false, false, "LV_COLOR_FORMAT_A1", "", false,
     "alpha only, on or off, 8 pixels a byte"},
};

// rgb565, the window program's format.
const PixelFormat& DefaultPixelFormat();

// The row of that name, or null.
const PixelFormat* FindPixelFormat(std::string_view name);

// How a colour becomes a value, beside the format.
struct PixelOptions {
    ScaleRule rule = ScaleRule::Floor;
    bool bgr = false;  // channel order reversed (RGB formats)
    bool swap = false; // the two bytes exchanged (16-bit formats)
};

// The fields of one value, each at its own width; unused ones 0.
struct PixelFields {
    unsigned alpha = 0, red = 0, green = 0, blue = 0, grey = 0;
};

// A field at its width as 8 bits, its bits repeated from the top down, as displays widen:
// 0 stays 0 and the top level becomes 255.
constexpr unsigned WidenField(unsigned field, unsigned bits) {
    unsigned wide = 0;
    if (bits == 0)
        return 0;
    for (int shift = 8 - static_cast<int>(bits); shift > -static_cast<int>(bits);
         shift -= static_cast<int>(bits))
        wide |= shift >= 0 ? field << shift : field >> -shift;
    return wide & 0xFFu;
}

// Rec. 601 luma, rounded, as Pillow's "L" conversion computes it.
constexpr unsigned GreyLevel(Rgb888 c) {
    return (19595u * c.r + 38470u * c.g + 7471u * c.b + 32768u) >> 16;
}

// The colour (alpha 255 when the palette has none) in the format's fields.
PixelFields ScalePixel(const PixelFormat& format, ScaleRule rule, Rgb888 color, unsigned alpha);

// The fields as the value the format stores.
std::uint32_t PackPixel(const PixelFormat& format, const PixelOptions& options, PixelFields fields);

std::uint32_t EncodePixel(const PixelFormat& format, const PixelOptions& options, Rgb888 color,
                          unsigned alpha = 255);

// The fields of a value; false when it has bits the format does not use or is too wide.
bool UnpackPixel(const PixelFormat& format, const PixelOptions& options, std::uint32_t value,
                 PixelFields& fields);

// How a display widens a field to 8 bits: by repeating its bits (WidenField), or as LVGL 9
// widens RGB565 on a 24- or 32-bit display, r8 = (r5 * 2106) >> 8, g8 = (g6 * 1037) >> 8, one
// level lower than bit repetition on 15 of the 32 and 24 of the 64 levels.
enum class Widening { Repeat, Lvgl };

inline constexpr struct {
    std::string_view word;
    Widening widening;
    std::string_view help; // for --help
} kWideningWords[] = {
    {"repeat", Widening::Repeat, "each field's bits repeated from the top down"},
    {"lvgl", Widening::Lvgl,
     "5 and 6 bits as LVGL 9 widens RGB565: (r5 * 2106) >> 8, "
     "(g6 * 1037) >> 8"},
};

// A colour field at its width as 8 bits, as the widening says.
constexpr unsigned WidenColorField(unsigned field, unsigned bits, Widening widening) {
    if (widening == Widening::Lvgl && bits == 5)
        return (field * 2106u) >> 8;
    if (widening == Widening::Lvgl && bits == 6)
        return (field * 1037u) >> 8;
    return WidenField(field, bits);
}

// The colour a display shows for the fields; a grey level as equal red, green and blue; black
// for an alpha-only format, whose alpha is what it shows.
Rgb888 ShownColor(const PixelFormat& format, PixelFields fields,
                  Widening widening = Widening::Repeat);

// Where the fields sit, in words: "bits 15-11 red, 10-5 green, 4-0 blue".
std::string DescribeLayout(const PixelFormat& format, bool bgr);

// The fields with their widths, "r5=15 g6=31 b5=15", "a1=1 r5=...", "grey4=9".
std::string DescribeFields(const PixelFormat& format, PixelFields fields);
