#pragma once

#include <cstddef>
#include <string_view>

// Marks a byte that does not start a well-formed UTF-8 character.
constexpr char32_t kNotUtf8 = 0xFFFFFFFF;

// The character at pos, and pos moved past it; a byte that is not well-formed UTF-8
// (overlong, surrogate, cut short, above U+10FFFF) gives kNotUtf8 and moves pos by one.
char32_t DecodeUtf8(std::string_view text, std::size_t& pos);
