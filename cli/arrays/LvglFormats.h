#pragma once

#include "PixelFormat.h"

#include <string>

// LVGL 9's colour format for what the pixel format and options put in memory
// ("LV_COLOR_FORMAT_RGB565"); false with why there is none, a sentence for the message.
bool FindLvglFormat(const PixelFormat& format, const PixelOptions& options, std::string& name,
                    std::string& whyNot);
