/*
 * Holds the tables of panel families, their inks and driver codes, and the lookups over them. A
 * profile points at a constant ink array, so pointers to profiles and inks stay valid for the
 * whole run. An ink's position in its array and its code are separate things: matching works with
 * positions, while the driver takes the code. Code that has a position must therefore read the
 * code from the ink.
 */
#include "inks/PanelProfiles.h"

namespace {

// Fills the measured field where nothing is known. The flag beside it decides, not the value:
// Spectra 6 black has a known measurement of 0, 0, 0.
constexpr Rgb888 kNone{0, 0, 0};

// Codes and measured colours with their sources in docs/panels.md.
constexpr Ink kBlackWhite[] = {
    {"black", {0, 0, 0}, false, kNone, 0},
    {"white", {255, 255, 255}, false, kNone, 1},
};

// Two planes: bit 1 of the code is the black/white plane's (0 black), bit 0 the colour
// plane's (0 the colour); white clears neither.
constexpr Ink kBlackWhiteRed[] = {
    {"black", {0, 0, 0}, false, kNone, 0b01},
    {"white", {255, 255, 255}, false, kNone, 0b11},
    {"red", {255, 0, 0}, false, kNone, 0b10},
};

// The same codes as with red: 0b10 leaves the black/white plane at white and clears the colour
// plane's bit. The colour must stay third, where the legend and the plane's array name look for
// it.
constexpr Ink kBlackWhiteYellow[] = {
    {"black", {0, 0, 0}, false, kNone, 0b01},
    {"white", {255, 255, 255}, false, kNone, 0b11},
    {"yellow", {255, 255, 0}, false, kNone, 0b10},
};

// Here code and position agree, unlike the two-plane tables above, where white is second but has
// code 3.
constexpr Ink kFourColour[] = {
    {"black", {0, 0, 0}, false, kNone, 0},
    {"white", {255, 255, 255}, false, kNone, 1},
    {"yellow", {255, 255, 0}, false, kNone, 2},
    {"red", {255, 0, 0}, false, kNone, 3},
};

constexpr Ink kSevenColour[] = {
    {"black", {0, 0, 0}, true, {57, 48, 57}, 0},
    {"white", {255, 255, 255}, true, {255, 255, 255}, 1},
    {"green", {0, 255, 0}, true, {58, 91, 70}, 2},
    {"blue", {0, 0, 255}, true, {61, 59, 94}, 3},
    {"red", {255, 0, 0}, true, {156, 72, 75}, 4},
    {"yellow", {255, 255, 0}, true, {208, 190, 71}, 5},
    {"orange", {255, 128, 0}, true, {177, 106, 73}, 6},
};

// Code 4 is skipped: blue, at position 4, has code 5, and green, at position 5, has code 6. Using
// the position as the code would go wrong from blue on.
constexpr Ink kSpectraSix[] = {
    {"black", {0, 0, 0}, true, {0, 0, 0}, 0},
    {"white", {255, 255, 255}, true, {161, 164, 165}, 1},
    {"yellow", {255, 255, 0}, true, {208, 190, 71}, 2},
    {"red", {255, 0, 0}, true, {156, 72, 75}, 3},
    {"blue", {0, 0, 255}, true, {61, 59, 94}, 5},
    {"green", {0, 255, 0}, true, {58, 91, 70}, 6},
};

// Grey panels: the code is the grey level, 0 black to the highest white.
constexpr Ink kFourGrey[] = {
    {"black", {0, 0, 0}, false, kNone, 0},
    {"dark", {85, 85, 85}, false, kNone, 1},
    {"light", {170, 170, 170}, false, kNone, 2},
    {"white", {255, 255, 255}, false, kNone, 3},
};

// Each level is 17 more than the last, so that level 15 lands on 255: grey10 is 10 x 17 = 170.
constexpr Ink kSixteenGrey[] = {
    {"black", {0, 0, 0}, false, kNone, 0},         {"grey1", {17, 17, 17}, false, kNone, 1},
    {"grey2", {34, 34, 34}, false, kNone, 2},      {"grey3", {51, 51, 51}, false, kNone, 3},
    {"grey4", {68, 68, 68}, false, kNone, 4},      {"grey5", {85, 85, 85}, false, kNone, 5},
    {"grey6", {102, 102, 102}, false, kNone, 6},   {"grey7", {119, 119, 119}, false, kNone, 7},
    {"grey8", {136, 136, 136}, false, kNone, 8},   {"grey9", {153, 153, 153}, false, kNone, 9},
    {"grey10", {170, 170, 170}, false, kNone, 10}, {"grey11", {187, 187, 187}, false, kNone, 11},
    {"grey12", {204, 204, 204}, false, kNone, 12}, {"grey13", {221, 221, 221}, false, kNone, 13},
    {"grey14", {238, 238, 238}, false, kNone, 14}, {"white", {255, 255, 255}, false, kNone, 15},
};

// Takes the array by reference, so the count follows the table when an ink is added and a plain
// pointer does not compile.
template <std::size_t N> constexpr unsigned Count(const Ink (&)[N]) {
    return N;
}

// The bits must hold the largest code in the ink table: seven colours end at code 6, which needs
// three bits and is sent in four. For two planes the 2 stands for one bit in each.
constexpr PanelProfile kPanelProfiles[] = {
    {"bw", "black/white", kBlackWhite, Count(kBlackWhite), 1, InkPacking::Packed,
     "Waveshare EPD_2in13_V3"},
    {"bwr", "black/white/red, two planes (black/white, then red)", kBlackWhiteRed,
     Count(kBlackWhiteRed), 2, InkPacking::Planes, "Waveshare EPD_2in13b_V4"},
    {"bwy", "black/white/yellow, two planes (black/white, then yellow)", kBlackWhiteYellow,
     Count(kBlackWhiteYellow), 2, InkPacking::Planes, "Waveshare EPD_2in13bc"},
    {"bwyr", "four colours black/white/yellow/red, 2-bit codes", kFourColour, Count(kFourColour), 2,
     InkPacking::Packed, "Waveshare EPD_4in37g"},
    {"acep7", "seven colours (ACeP), 4-bit codes", kSevenColour, Count(kSevenColour), 4,
     InkPacking::Packed, "Waveshare EPD_7in3f"},
    {"spectra6", "six colours (Spectra 6), 4-bit codes", kSpectraSix, Count(kSpectraSix), 4,
     InkPacking::Packed, "Waveshare EPD_7in3e"},
    {"4grey", "four greys (4Gray mode), 2-bit codes", kFourGrey, Count(kFourGrey), 2,
     InkPacking::Packed, "Waveshare EPD_4in2 4Gray"},
    {"16grey", "sixteen greys (IT8951), 4-bit codes, the leftmost pixel in the low nibble",
     kSixteenGrey, Count(kSixteenGrey), 4, InkPacking::PackedLowFirst, "Waveshare IT8951 4 bpp"},
};

} // namespace

Table<PanelProfile> PanelProfiles() {
    return kPanelProfiles;
}

const PanelProfile* FindPanelProfile(std::string_view name) {
    return PanelProfiles().Find(&PanelProfile::name, name);
}

// Asking for measured colours is only a wish: acep7's green becomes 58, 91, 70, but bwr's red has
// no measurement and stays 255, 0, 0.
Rgb888 InkColor(const Ink& ink, bool measured) {
    return measured && ink.measuredKnown ? ink.measured : ink.nominal;
}

// The first format with that many grey bits wins, so the order of kPixelFormats matters if two
// share a width.
const PixelFormat& CodeFormat(unsigned bits) {
    for (const PixelFormat& f : kPixelFormats)
        if (f.grey == bits)
            return f;
    return DefaultPixelFormat(); // no panel's codes are of another width
}

// Planes show both bits in binary, so code 2 is 0b10. Other codes show one hex digit, so 11 is
// 0xB; a code above 15 would lose its upper bits.
std::string CodeText(const PanelProfile& panel, unsigned code) {
    static const char kDigits[] = "0123456789ABCDEF";
    if (panel.packing == InkPacking::Planes)
        return std::string("0b") + kDigits[code >> 1 & 1u] + kDigits[code & 1u];
    return std::string("0x") + kDigits[code & 0xFu];
}
