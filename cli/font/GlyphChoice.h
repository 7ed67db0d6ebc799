#pragma once

#include <string>
#include <string_view>
#include <vector>

// A character asked for: the code it is written as, and the character drawn for it.
struct ChosenCharacter {
    char32_t code = 0;
    char32_t drawn = 0;
};

// --range: items split by commas, each a code (0x2E or 46) or two joined by '-' (0x20-0x7E),
// optionally followed by "=>CODE", the code the first is written as (the rest follow it).
// false with error, the phrase after "--range 'TEXT': ".
bool ParseRanges(std::string_view text, std::vector<ChosenCharacter>& chosen, std::string& error);

// --symbols: every character of the UTF-8 text, as itself.
bool ParseSymbols(std::string_view text, std::vector<ChosenCharacter>& chosen, std::string& error);

// --text FILE: every character the UTF-8 file uses, and the space; never a control character
// (C0, DEL, C1), a line or paragraph separator, or the byte order mark. false with error
// "FILE: what" (not UTF-8 text, cannot be read).
bool ReadTextCharacters(const std::string& path, std::vector<ChosenCharacter>& chosen,
                        std::string& error);

// Every code once, by code; a code asked for from two different characters is an error.
bool MergeChoice(std::vector<ChosenCharacter>& chosen, std::string& error);
