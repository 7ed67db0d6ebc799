// Compiles only when the generated headers hold the expected codes.
#include "byte_colors.h"
#include "chosen.h"
#include "colors.h"
#include "colors.h" // twice: the include guard keeps it harmless
#include "enum_colors.h"
#include "epaper.h"
#include "fitted.h"
#include "font.h"
#include "icon.h"
#include "indexed.h"
#include "logo.h"
#include "mono.h"
#include "panel_colors.h"
#include "spi_colors.h"
#include "spinner.h"
#include "typed_colors.h"

#include <cstdint>
#include <type_traits>

// Top bits (RULE shift), as display libraries define these colours.
static_assert(C_RED == 0xF800, "red");
static_assert(C_NAVY == 0x0010, "navy, shift rule");
static_assert(C_SILVER == 0xC618, "silver, shift rule");
static_assert(C_ORANGE == 0xFD20, "orange, shift rule");

// The window program's rule, blue on top, bytes swapped.
static_assert(SPI_RED == 0x1F00, "red, BGR and swapped");
static_assert(SPI_NAVY == 0x0078, "navy (floor 0x000F), BGR and swapped");

// STYLE constexpr: typed constants; the nearest level (RULE round).
static_assert(std::is_same<decltype(K_RED), const std::uint16_t>::value,
              "constexpr style, uint16_t");
static_assert(K_RED == 0xF800, "red, round rule");
static_assert(K_SILVER == 0xBDF7, "silver, round rule");
static_assert(K_ORANGE == 0xFD20, "orange, round rule");

// STYLE enum: enumerators, here blue on top (BGR).
static_assert(std::is_enum<decltype(E_RED)>::value, "enum style");
static_assert(E_RED == 0x001F, "red, BGR");
static_assert(E_NAVY == 0x7800, "navy, BGR");
static_assert(E_ORANGE == 0x051F, "orange, BGR");

// FORMAT rgb332 in decimal: 8-bit codes, RRRGGGBB of the top bits (LovyanGFX's color332).
static_assert(std::is_same<decltype(B_RED), const std::uint8_t>::value, "rgb332, uint8_t");
static_assert(B_RED == 0xE0, "red, rgb332");
static_assert(B_NAVY == 0x02, "navy, rgb332");
static_assert(B_SILVER == 0xDB, "silver, rgb332");
static_assert(B_ORANGE == 0xF4, "orange, rgb332");

// PANEL bwr: the ink codes its driver takes (black 0b01, white 0b11, red 0b10), each colour
// onto its nearest ink by RGB distance.
static_assert(P_RED == 0x02 && P_ORANGE == 0x02, "red ink");
static_assert(P_NAVY == 0x01, "black ink");
static_assert(P_SILVER == 0x03, "white ink");

// tintora_image: logo.png's red, green, blue and white as the top bits make them.
static_assert(LOGO_WIDTH == 2, "logo width");
static_assert(LOGO[0] == 0xF800 && LOGO[1] == 0x07E0 && LOGO[2] == 0x001F && LOGO[3] == 0xFFFF,
              "logo values");

// PANEL acep7 by nominal inks: the first rows red 0x4, green 0x2; blue 0x3, white 0x1, two to
// a byte.
static_assert(EPAPER_WIDTH == 2 && EPAPER[0] == 0x42 && EPAPER[1] == 0x31, "seven-colour codes");

// PALETTE colors.gpl by RGB distance: red RED (0), green ORANGE (3); blue NAVY (1), white
// SILVER (2), two bits each; the palette as the window program's 5:6:5 codes. Once the test
// adds DARKGREEN (4), green takes it, four bits each.
static_assert(INDEXED_PALETTE[0] == 0xF800 && INDEXED_PALETTE[1] == 0x000F &&
                  INDEXED_PALETTE[2] == 0xBDF7 && INDEXED_PALETTE[3] == 0xFD00,
              "indexed palette");
static_assert(INDEXED_WIDTH == 2 && INDEXED_PALETTE_WIDTH == 4
                  ? INDEXED[0] == 0x30 && INDEXED[1] == 0x60
                  : INDEXED_PALETTE[4] == 0x03E0 && INDEXED[0] == 0x04 && INDEXED[1] == 0x12,
              "indices");

// COLORS 4: the logo's own four colours (red, green, blue, white), sorted by red, green, blue:
// blue, green, red, white; the first row red 2, green 1. The taller logo has six, four chosen.
static_assert(CHOSEN_PALETTE_WIDTH == 4, "four colours");
static_assert(CHOSEN_HEIGHT == 3 ||
                  (CHOSEN_PALETTE[0] == 0x001F && CHOSEN_PALETTE[1] == 0x07E0 &&
                   CHOSEN_PALETTE[2] == 0xF800 && CHOSEN_PALETTE[3] == 0xFFFF && CHOSEN[0] == 0x90),
              "chosen colours");

// FORMAT a4 ALPHA_FROM darkness: red, green / blue, white as 255 - luma (179, 105 / 226, 0) to
// 4 bits, two pixels a byte.
static_assert(ICON_WIDTH == 2, "the icon's width");
static_assert(ICON_HEIGHT == 3 || (ICON[0] == 0xA6 && ICON[1] == 0xD0), "alpha from darkness");

// ROTATE 90, FLIP horizontal, RESIZE 4x4 UPSCALE FILTER nearest PAD: logo.png's red, green /
// blue, white as red, blue / green, white, each pixel 2 x 2. The taller logo is padded.
static_assert(FITTED_WIDTH == 4 && FITTED_HEIGHT == 4, "the box");
static_assert(LOGO_HEIGHT != 2 ||
                  (FITTED[0] == 0xF800 && FITTED[1] == 0xF800 && FITTED[2] == 0x001F &&
                   FITTED[7] == 0x001F && FITTED[8] == 0x07E0 && FITTED[15] == 0xFFFF),
              "turned, mirrored, enlarged");

// FRAMES all: spinner.gif's red, green / blue, white, then a second frame of one red pixel at
// (1, 1) over the first, kept; delays of 10 and 25 hundredths.
static_assert(SPINNER_FRAME_COUNT == 2 && SPINNER_DELAYS_MS[0] == 100 &&
                  SPINNER_DELAYS_MS[1] == 250,
              "frames and delays");
static_assert(SPINNER_0[3] == 0xFFFF && SPINNER_1[0] == 0xF800 && SPINNER_1[2] == 0x001F &&
                  SPINNER_1[3] == 0xF800,
              "frames composed");
// The font: the space (RANGE) and the letters of strings.txt ("ABBA"; "ABBA CAB" once the text
// changes), by code; each row code, offset, width, height, left, top, advance.
static_assert(FONT20_SIZE == 20 && FONT20_BPP == 2, "size and depth");
static_assert(FONT20_GLYPH_COUNT == 3 || FONT20_GLYPH_COUNT == 4, "space, A, B (and C)");
static_assert(FONT20_GLYPHS[0][0] == ' ' && FONT20_GLYPHS[1][0] == 'A' &&
                  FONT20_GLYPHS[2][0] == 'B',
              "by code");
// 'A', the square 50..550 x 0..500 at 20 px: 10 x 10 from (1, 10), 12 pixels' advance.
static_assert(FONT20_GLYPHS[1][2] == 10 && FONT20_GLYPHS[1][3] == 10 && FONT20_GLYPHS[1][4] == 1 &&
                  FONT20_GLYPHS[1][5] == 10 && FONT20_GLYPHS[1][6] == 192,
              "A's box and advance");
// The kern table's A B (-100 units: -2 pixels) and B A (+1 pixel), in sixteenths.
static_assert(FONT20_KERNING_COUNT == 2 && FONT20_KERNING[0][2] == -32 &&
                  FONT20_KERNING[1][2] == 16,
              "kerning");

int main() {
    // mono.png's 9 x 2 pixels, 1 white, rows of two bytes, the leftmost pixel in bit 7; PROGMEM
    // stands for nothing off AVR.
    const unsigned char expected[] = {0x81, 0x80, 0x40, 0x00};
    static_assert(sizeof MONO == sizeof expected, "mono size");
    for (unsigned i = 0; i < sizeof expected; ++i)
        if (MONO[i] != expected[i])
            return 1;
    return MONO_WIDTH == 9 && MONO_HEIGHT == 2 ? 0 : 1;
}
