#pragma once

#include <string_view>

enum class ImageForm { C, Cpp, Rust, Lvgl, Binary };

// What `image` writes, by the words of --as, in the order the help lists them.
inline constexpr struct {
    std::string_view word;
    ImageForm form;
    bool text;             // source text; false: the bytes themselves
    std::string_view help; // for --help
} kImageFormWords[] = {
    {"c", ImageForm::C, true,
     "C header: static const uint8_t/uint16_t arrays,\n<stdint.h> (the default)"},
    {"cpp", ImageForm::Cpp, true, "C++ header: constexpr arrays, <stdint.h>"},
    {"rust", ImageForm::Rust, true, "Rust: pub static arrays"},
    {"lvgl", ImageForm::Lvgl, true,
     "LVGL 9 C file: the bytes and an lv_image_dsc_t\nin the colour format LVGL names for them"},
    {"bin", ImageForm::Binary, false,
     "raw bytes, as the C array lies in a little-endian\nMCU's memory (one picture)"},
};
