#pragma once

#include <string>
#include <string_view>

// A palette name as an upper-case C identifier, character by character: ASCII letters in
// upper case, digits kept, Latin letters transliterated (Grün -> GRUEN, Łódź -> LODZ),
// other letters as U and their code point (東京 -> U6771_U4EAC), bytes that are not UTF-8 as
// X and their value; spaces, punctuation and '_' runs become one '_', never at the start.
// May be empty (a name of punctuation only) or start with a digit: the caller decides.
std::string SanitizedName(std::string_view name);
