#pragma once

#include "Rgb565Rules.h"

#include <cstdint>
#include <string>
#include <string_view>

enum class HeaderStyle {
    Define,    // #define NAME  0xF800: the window program's Save
    Const,     // static const uint16_t NAME = 0xF800; (C and C++)
    Constexpr, // constexpr std::uint16_t NAME = 0xF800; (C++)
    Enum,      // enum { NAME = 0xF800, }; (C99, C++11)
    Rust,      // pub const NAME: u16 = 0xF800;
};

enum class CommentForm { None, Decimal, Hex }; // /* 255, 128, 0 */ or /* #FF8000 */

// "define" -> HeaderStyle::Define, ...; false for any other word.
bool ParseHeaderStyle(std::string_view word, HeaderStyle& style);

// The header's text piece by piece, every line ended by a single LF; the caller streams the
// pieces out as they come.
class HeaderText {
public:
    // guard empty: none.
    HeaderText(HeaderStyle style, CommentForm comment, std::string guard)
        : m_style(style), m_comment(comment), m_guard(std::move(guard)) {}

    std::string Begin() const;
    std::string Entry(const std::string& name, std::uint16_t code, Rgb888 color);
    std::string End() const;

private:
    HeaderStyle m_style;
    CommentForm m_comment;
    std::string m_guard;
    bool m_enumOpen = false; // an enum needs at least one member: opened at the first
};
