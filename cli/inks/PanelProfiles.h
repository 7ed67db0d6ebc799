#pragma once

#include "PixelFormat.h"
#include "Rgb888.h"
#include "tables/Table.h"

#include <string>
#include <string_view>

// One ink of a panel.
struct Ink {
    std::string_view name;
    Rgb888 nominal;     // the colour the ink stands for
    bool measuredKnown; // whether a public measurement of how it looks exists
    Rgb888 measured;    // how it looks on the panel, where known
    unsigned code;      // what the panel's driver takes for it
};

// How a panel's driver takes a picture's codes.
enum class InkPacking {
    Packed, // bitsPerPixel-wide codes, the leftmost pixel in a byte's top bits, rows on bytes
    Planes, // two 1-bit planes, each as grey1 packs them: the code's bit 1, then its bit 0
    PackedLowFirst, // as Packed, but the leftmost pixel in a byte's low bits (IT8951's 4 bpp)
};

// A family of panels that share their inks and their driver's codes.
struct PanelProfile {
    std::string_view name;  // --panel's word
    std::string_view title; // what it is, for the listing and the legend
    const Ink* inks;        // in the order the driver lists them
    unsigned inkCount;
    unsigned bitsPerPixel; // of a code: 1, 2 or 4
    InkPacking packing;
    std::string_view driver; // the driver whose codes these are, for the legend
};

// The panel families, in the order `panels` lists them.
Table<PanelProfile> PanelProfiles();

// The row of that name, or null.
const PanelProfile* FindPanelProfile(std::string_view name);

// The colour an ink is matched and shown by: measured where known and asked for, else nominal.
Rgb888 InkColor(const Ink& ink, bool measured);

// The grey format of as many bits as a panel's code (1, 2 or 4; 8 for an index): its values
// are the codes, packed as the drivers take them (the leftmost pixel in the top bits).
const PixelFormat& CodeFormat(unsigned bits);

// "0x5", or a two-plane panel's "0b10": as the driver's sources write its codes.
std::string CodeText(const PanelProfile& panel, unsigned code);
