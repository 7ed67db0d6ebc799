// Compiles only when the generated headers hold the expected codes.
#include "colors.h"
#include "colors.h" // twice: the include guard keeps it harmless
#include "spi_colors.h"

// Top bits (RULE shift), as display libraries define these colours.
static_assert(C_RED == 0xF800, "red");
static_assert(C_NAVY == 0x0010, "navy, shift rule");
static_assert(C_SILVER == 0xC618, "silver, shift rule");
static_assert(C_ORANGE == 0xFD20, "orange, shift rule");

// The window program's rule, blue on top, bytes swapped.
static_assert(SPI_RED == 0x1F00, "red, BGR and swapped");
static_assert(SPI_NAVY == 0x0078, "navy (floor 0x000F), BGR and swapped");

int main() {
    return 0;
}
