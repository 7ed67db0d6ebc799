#pragma once

#include <cstddef>
#include <string_view>

// Reading words and numbers from a line of text, as palettes and the command line hold them.

// A blank between words: space or tab.
constexpr bool IsSpace(char c) {
    return c == ' ' || c == '\t';
}

std::string_view TrimSpaces(std::string_view text);

bool StartsWith(std::string_view text, std::string_view prefix);

// One to eight hex digits, either case, and nothing else.
bool ParseHex(std::string_view digits, unsigned& value);

// Exactly digits hex digits: "rrggbb", "AARRGGBB".
bool ParseHexWord(std::string_view word, std::size_t digits, unsigned& value);
