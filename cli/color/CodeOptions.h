#pragma once

#include "PixelFormat.h"

#include <string>

// How colours become codes and how the codes are written: what every command takes.
struct CodeOptions {
    const PixelFormat* format = &DefaultPixelFormat();
    PixelOptions pixel;                   // rule and layout
    bool decimal = false;                 // codes in decimal instead of hex
    bool formatGiven = false;             // --format or --rule, which a panel's codes do not take
    Widening widening = Widening::Repeat; // --widen: how the colour shown is made of a value
};

// What the format cannot take of the layout ("--swap exchanges the two bytes of a 16-bit
// code; ..."), as a usage error; empty when it takes it all.
std::string CodeOptionsError(const CodeOptions& options);

// What a command that shows colours cannot take of the format: an alpha-only format holds
// no colour ("a8 holds alpha only, ..."); empty when it holds one.
std::string ColorFormatError(const CodeOptions& options, const std::string& command);
