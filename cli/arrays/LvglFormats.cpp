#include "arrays/LvglFormats.h"

namespace {

// The formats whose bytes in a little-endian memory are one of LVGL 9's, with the options
// that make them so.
const struct {
    std::string_view format;
    bool bgr, swap;
    const char* lvgl;
} kLvglFormats[] = {
    {"rgb565", false, false, "LV_COLOR_FORMAT_RGB565"},
    {"rgb565", false, true, "LV_COLOR_FORMAT_RGB565_SWAPPED"},
    {"bgr565", true, false, "LV_COLOR_FORMAT_RGB565"},
    {"bgr565", true, true, "LV_COLOR_FORMAT_RGB565_SWAPPED"},
    {"argb1555", false, false, "LV_COLOR_FORMAT_ARGB1555"},
    {"argb4444", false, false, "LV_COLOR_FORMAT_ARGB4444"},
    {"rgb888", true, false, "LV_COLOR_FORMAT_RGB888"}, // blue, green, red in memory
    {"grey8", false, false, "LV_COLOR_FORMAT_L8"},
};

} // namespace

bool FindLvglFormat(const PixelFormat& format, const PixelOptions& options, std::string& name,
                    std::string& whyNot) {
    for (const auto& row : kLvglFormats)
        if (row.format == format.name && row.bgr == options.bgr && row.swap == options.swap) {
            name = row.lvgl;
            return true;
        }
    const std::string f(format.name);
    if (f == "rgb888")
        whyNot = "LVGL's RGB888 lies in memory as blue, green, red: add --bgr";
    else if (format.storage == 16 && format.blueFirst != options.bgr)
        whyNot = "LVGL 9 has no 16-bit format with blue in the top bits (drop --bgr, or use "
                 "rgb565 and let LVGL order the channels)";
    else if (options.swap)
        whyNot = "LVGL 9 swaps the bytes of RGB565 only (RGB565_SWAPPED), not of " + f;
    else if (format.grey != 0)
        whyNot = "LVGL 9 has no grey format narrower than L8 (grey8); its I1, I2 and I4 are "
                 "indexed, a palette before the pixels";
    else
        whyNot = "LVGL 9 has no such colour format (it has RGB565, RGB565_SWAPPED, ARGB1555, "
                 "ARGB4444, RGB888 and L8)";
    return false;
}
