#pragma once

#include "Rgb565Rules.h"

#include <cstdint>
#include <string>
#include <string_view>

// Colours and codes as people type them on a command line or in a palette.

// "#RRGGBB", "RRGGBB", "0xRRGGBB" or "R,G,B" (decimal 0-255, spaces allowed around the
// numbers). On failure, error says what is wrong, without a location.
bool ParseColor(std::string_view text, Rgb888& color, std::string& error);

// "0xHHHH" or "HHHH", one to four hex digits.
bool ParseCode(std::string_view text, std::uint16_t& code, std::string& error);

// "0x%.4X", as everywhere in this program.
std::string FormatCode(std::uint16_t code);

// "#RRGGBB r5=R g6=G b5=B"
std::string FormatDecoded(Rgb888 color, Rgb565Fields fields);

// Decimal digits to a number, saturating far above 255 so that huge values still read
// as "above 255" instead of wrapping.
bool ParseChannel(std::string_view digits, unsigned& value);

std::string_view TrimSpaces(std::string_view text);
