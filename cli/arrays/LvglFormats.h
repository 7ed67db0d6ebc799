#pragma once

#include "PixelFormat.h"

#include <string>

// LVGL 9's colour format for what the pixel format and options put in memory
// ("LV_COLOR_FORMAT_RGB565"); false with why there is none, a sentence for the message.
bool FindLvglFormat(const PixelFormat& format, const PixelOptions& options, std::string& name,
                    std::string& whyNot);

// The number lv_color_format_t gives a colour format's name ("LV_COLOR_FORMAT_RGB565": 0x12),
// as an LVGL 9 binary image file's header holds it; 0 for a name it does not know.
unsigned LvglFormatNumber(std::string_view name);
