#pragma once

#include "PixelFormat.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum class HeaderStyle {
    Define,    // #define NAME  0xF800: the window program's Save
    Const,     // static const uint16_t NAME = 0xF800; (C and C++)
    Constexpr, // constexpr std::uint16_t NAME = 0xF800; (C++)
    Enum,      // enum { NAME = 0xF800, }; (C99, C++11)
    Rust,      // pub const NAME: u16 = 0xF800;
    Lvgl,      // #define NAME  lv_color_hex(0xF8FCF8)
};

struct HeaderStyleWord {
    std::string_view word;
    HeaderStyle style;
    std::string_view help; // for --help: the line, and the targets it cannot serve
};

inline constexpr HeaderStyleWord kHeaderStyleWords[] = {
    {"define", HeaderStyle::Define, "#define NAME  0xF800 (default: the window program's)"},
    {"const", HeaderStyle::Const, "static const uint16_t NAME = 0xF800; (C and C++)"},
    {"constexpr", HeaderStyle::Constexpr,
     "constexpr std::uint16_t NAME = 0xF800; (C++ with a\nstandard library: not avr-gcc, use "
     "const)"},
    {"enum", HeaderStyle::Enum,
     "enum { NAME = 0xF800, }; (in C a code must fit int:\nnot above 0x7FFF with avr-gcc, use "
     "const)"},
    {"rust", HeaderStyle::Rust, "pub const NAME: u16 = 0xF800;"},
    {"lvgl", HeaderStyle::Lvgl,
     "#define NAME  lv_color_hex(0xF8FCF8): the colour\nwhose LVGL conversion is the code"},
};

enum class CommentForm { None, Decimal, Hex }; // /* 255, 128, 0 */ or /* #FF8000 */

// The header's text piece by piece, every line ended by a single LF; the caller streams the
// pieces out as they come.
class HeaderText {
public:
    // guard empty: none; legend: lines of plain text for the opening comment, none if empty.
    HeaderText(HeaderStyle style, CommentForm comment, std::string guard,
               const PixelFormat& format = DefaultPixelFormat(), PixelOptions pixel = {},
               bool decimal = false, std::vector<std::string> legend = {})
        : m_style(style), m_comment(comment), m_guard(std::move(guard)), m_format(format),
          m_pixel(pixel), m_decimal(decimal), m_legend(std::move(legend)) {}

    std::string Begin() const;
    std::string Entry(const std::string& name, std::uint32_t code, Rgb888 color);
    std::string End() const;

private:
    std::string Number(std::uint32_t code) const;
    // The smallest type the storage fits: uint8_t, uint16_t or uint32_t; u8, u16 or u32.
    std::string TypeName() const;
    std::string RustTypeName() const;

    HeaderStyle m_style;
    CommentForm m_comment;
    std::string m_guard;
    const PixelFormat& m_format;
    PixelOptions m_pixel;
    bool m_decimal;
    std::vector<std::string> m_legend;
    bool m_enumOpen = false; // an enum needs at least one member: opened at the first
};
