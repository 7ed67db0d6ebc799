#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// lv_image_flags_t: the data is compressed, a compressed header before it.
inline constexpr unsigned kLvglImageCompressed = 0x0008;

// LVGL 9's lv_image_header_t as a little-endian memory holds it, the 12 bytes that open a
// binary image file: magic 0x19, colour format, flags (16 bits), width, height, stride (16 bits
// each), 16 reserved bits 0 (src/draw/lv_image_dsc.h).
std::string LvglImageHeader(unsigned colorFormat, unsigned flags, unsigned width, unsigned height,
                            unsigned stride);

// lv_image_compress_t: how LVGL 9 decodes a compressed image's data, by --compress's words.
enum class LvglCompression { None, Rle, Lz4 };

inline constexpr struct {
    std::string_view word;
    LvglCompression method;
    unsigned number; // lv_image_compress_t
} kLvglCompressionWords[] = {{"rle", LvglCompression::Rle, 1}, {"lz4", LvglCompression::Lz4, 2}};

// The data of a compressed image as LVGL 9 reads it (lv_bin_decoder.c): 12 bytes of
// lv_image_compressed_t, little-endian (the method in the low 4 bits of the first 32, the
// compressed size, the size decompressed), then the data compressed; RLE in blocks of
// blockBytes, a pixel's bytes (2 for RGB565A8).
std::string LvglCompressedData(LvglCompression method, std::string_view data, unsigned blockBytes);
