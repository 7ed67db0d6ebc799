#pragma once

#include <cstdint>
#include <string>

// lv_image_flags_t: the data is compressed, a compressed header before it.
inline constexpr unsigned kLvglImageCompressed = 0x0008;

// LVGL 9's lv_image_header_t as a little-endian memory holds it, the 12 bytes that open a
// binary image file: magic 0x19, colour format, flags (16 bits), width, height, stride (16 bits
// each), 16 reserved bits 0 (src/draw/lv_image_dsc.h).
std::string LvglImageHeader(unsigned colorFormat, unsigned flags, unsigned width, unsigned height,
                            unsigned stride);
