#pragma once

#include "PixelFormat.h"

#include <cstdint>
#include <string>
#include <string_view>

// Colours and codes as people type them on a command line or in a palette.

// "#RRGGBB", "RRGGBB", "0xRRGGBB" or "R,G,B" (decimal 0-255, spaces allowed around the
// numbers). On failure, error says what is wrong, without a location.
bool ParseColor(std::string_view text, Rgb888& color, std::string& error);

// "0xHHHH" or "HHHH", up to as many hex digits as the format's storage has, and no bit set
// that the format does not use.
bool ParseCode(std::string_view text, const PixelFormat& format, const PixelOptions& options,
               std::uint32_t& code, std::string& error);

// Hex, upper case, zero-padded to the storage width ("0x%.4X" for 16 bits); or decimal.
std::string FormatCode(std::uint32_t code, const PixelFormat& format, bool decimal);
// "0x%.4X", as everywhere in the window program.
std::string FormatCode(std::uint16_t code);

// "#RRGGBB", upper case: a colour as the messages, comments and sheets write it.
std::string HexColor(Rgb888 color);

// "#RRGGBB r5=R g6=G b5=B": the colour the display shows, then the fields.
std::string FormatDecoded(const PixelFormat& format, PixelFields fields,
                          Widening widening = Widening::Repeat);

// Decimal digits to a number, saturating far above 255 so that huge values still read
// as "above 255" instead of wrapping.
bool ParseChannel(std::string_view digits, unsigned& value);
