#pragma once

#include <string>
#include <string_view>

// The bytes in LVGL 9's RLE (src/libs/rle/lv_rle.c reads it), of blocks of blockBytes (a
// pixel's bytes): a control byte, then with its top bit set that many (1-127) blocks as they
// are, else one block repeated that many times (1-127). A last block cut short is written as
// a literal block padded with zeros, as lv_rle_decompress copies no more than the output's
// size from it.
std::string LvglRle(std::string_view input, unsigned blockBytes);
