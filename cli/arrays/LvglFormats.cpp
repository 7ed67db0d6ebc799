/*
 * Matches a pixel format and its options to the name of an LVGL 9 colour format, and turns such a
 * name into the number an image header holds. FindLvglFormat takes the name from the format's own
 * row or composes a sentence on what stands in the way, drawing on the names gathered from
 * kPixelFormats. LvglFormatNumber searches a separate table, so a name new to the pixel formats
 * needs a row there as well or its number comes out as 0.
 */
#include "arrays/LvglFormats.h"

#include <algorithm>
#include <vector>

namespace {

// "RGB565" of "LV_COLOR_FORMAT_RGB565".
std::string_view ShortName(std::string_view lvgl) {
    // Cuts by length without comparing the prefix; substr throws std::out_of_range on a name
    // shorter than it, an empty one included.
    return lvgl.substr(std::string_view("LV_COLOR_FORMAT_").size());
}

// LVGL 9's colour formats that the pixel formats name, each once, in the table's order:
// "RGB565, RGB565_SWAPPED, ARGB1555, ARGB4444, RGB888 and L8".
std::string LvglFormatNames() {
    std::vector<std::string_view> names;
    for (const PixelFormat& f : kPixelFormats)
        for (std::string_view name : {f.lvgl, f.lvglSwapped})
            if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end())
                names.push_back(name);
    std::string text;
    // Testing i == 0 first keeps " and " away from a single name; three names join as "A, B and
    // C".
    for (std::size_t i = 0; i < names.size(); ++i)
        text += (i == 0                  ? ""
                 : i + 1 == names.size() ? " and "
                                         : ", ") +
                std::string(ShortName(names[i]));
    return text;
}

// lv_color_format_t of LVGL 9 (src/misc/lv_color.h), the formats written here.
constexpr struct {
    std::string_view name;
    unsigned number;
} kLvglFormatNumbers[] = {
    {"L8", 0x06},
    {"I1", 0x07},
    {"I2", 0x08},
    {"I4", 0x09},
    {"I8", 0x0A},
    {"A1", 0x0B},
    {"A2", 0x0C},
    {"A4", 0x0D},
    {"A8", 0x0E},
    {"RGB888", 0x0F},
    {"ARGB8888", 0x10},
    {"XRGB8888", 0x11},
    {"RGB565", 0x12},
    {"ARGB8565", 0x13},
    {"RGB565A8", 0x14},
    {"AL88", 0x15},
    {"ARGB1555", 0x16},
    {"ARGB4444", 0x17},
    {"RGB565_SWAPPED", 0x1B},
};

} // namespace

unsigned LvglFormatNumber(std::string_view name) {
    // The whole name is compared, so "RGB565" without its prefix yields 0.
    for (const auto& f : kLvglFormatNumbers)
        if ("LV_COLOR_FORMAT_" + std::string(f.name) == name)
            return f.number;
    return 0;
}

// Writes name only on success and whyNot only on failure.
bool FindLvglFormat(const PixelFormat& format, const PixelOptions& options, std::string& name,
                    std::string& whyNot) {
    // blueFirst != bgr tells whether blue ends up on top once --bgr has had its say. A row with
    // blueFirst false and lvglBlueFirst true therefore matches only with --bgr.
    const bool order = (format.blueFirst != options.bgr) == format.lvglBlueFirst;
    const std::string_view lvgl = options.swap ? format.lvglSwapped : format.lvgl;
    if (order && !lvgl.empty()) {
        name = lvgl;
        return true;
    }
    const std::string f(format.name);
    if (format.lvglBlueFirst)
        whyNot = "LVGL's " + std::string(ShortName(format.lvgl)) +
                 " lies in memory as blue, green, red: add --bgr";
    else if (format.storage == 16 && format.blueFirst != options.bgr)
        whyNot = "LVGL 9 has no 16-bit format with blue in the top bits (drop --bgr, or use "
                 "rgb565 and let LVGL order the channels)";
    else if (options.swap)
        whyNot = "LVGL 9 swaps the bytes of RGB565 only (RGB565_SWAPPED), not of " + f;
    else if (format.grey != 0)
        whyNot = "LVGL 9 has no grey format narrower than L8 (grey8); its I1, I2 and I4 are "
                 "indexed, a palette before the pixels";
    else
        whyNot = "LVGL 9 has no such colour format (it has " + LvglFormatNames() + ")";
    return false;
}
