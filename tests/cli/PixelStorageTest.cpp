// How a picture's values lie in the array: one a pixel, three or four bytes a pixel, several
// pixels to a byte in either bit order, and 1-bit pages.
#include "arrays/PixelStorage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

std::vector<std::uint32_t> Packed(const char* format, BitOrder order, PixelLayout layout,
                                  unsigned width, unsigned height,
                                  const std::vector<std::uint32_t>& values) {
    const PixelStorage storage(*FindPixelFormat(format), order, layout, width, height);
    std::vector<std::uint32_t> all;
    for (unsigned band = 0; band < storage.Bands(); ++band) {
        const unsigned rows = std::min(storage.BandRows(), height - band * storage.BandRows());
        std::vector<std::uint32_t> elements(storage.BandElements());
        storage.PackBand(values.data() + std::size_t{band} * storage.BandRows() * width, rows,
                         elements.data());
        all.insert(all.end(), elements.begin(), elements.end());
    }
    EXPECT_EQ(all.size(), storage.Elements());
    return all;
}

TEST(PixelStorage, EachFormatAsTheDisplayTakesIt) {
    const auto msb = BitOrder::Msb, lsb = BitOrder::Lsb;
    const auto rows = PixelLayout::Rows, pages = PixelLayout::Pages;
    const struct {
        const char* format;
        BitOrder order;
        PixelLayout layout;
        unsigned width, height;
        std::vector<std::uint32_t> values, elements;
    } cases[] = {
        {"rgb565", msb, rows, 2, 1, {0xF800, 0x001F}, {0xF800, 0x001F}},
        {"rgb332", msb, rows, 3, 1, {0xE0, 0x1C, 0x03}, {0xE0, 0x1C, 0x03}},
        // The top byte first: red, green, blue as the panel takes them.
        {"rgb888", msb, rows, 2, 1, {0xFF8000, 0x123456}, {0xFF, 0x80, 0x00, 0x12, 0x34, 0x56}},
        {"rgb666", msb, rows, 1, 1, {0xFC8000}, {0xFC, 0x80, 0x00}},
        // Nine 1-bit pixels a row: two bytes, the leftmost in bit 7; the next row on a byte.
        {"grey1",
         msb,
         rows,
         9,
         2,
         {1, 0, 0, 0, 0, 0, 0, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0},
         {0x81, 0x80, 0x40, 0x00}},
        {"grey1",
         lsb,
         rows,
         9,
         2,
         {1, 0, 0, 0, 0, 0, 0, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0},
         {0x81, 0x01, 0x02, 0x00}},
        {"grey2", msb, rows, 5, 1, {3, 2, 1, 0, 3}, {0xE4, 0xC0}},
        {"grey2", lsb, rows, 5, 1, {3, 2, 1, 0, 3}, {0x1B, 0x03}},
        {"grey4", msb, rows, 3, 1, {0xA, 0x5, 0xF}, {0xA5, 0xF0}},
        {"grey4", lsb, rows, 3, 1, {0xA, 0x5, 0xF}, {0x5A, 0x0F}},
        // Pages: a byte a column, the top row in bit 0; ten rows make two pages, the second
        // with two rows.
        {"grey1",
         msb,
         pages,
         2,
         10,
         {1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 1, 1},
         {0x81, 0x02, 0x03, 0x02}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Packed(c.format, c.order, c.layout, c.width, c.height, c.values), c.elements)
            << c.format << " " << c.width << "x" << c.height;
}

// A format is one row: a 32-bit one whose bytes lie top first (the table's argb8888 lies low
// byte first, as LVGL takes it) lies as its row says, four bytes a pixel, the top byte first.
TEST(PixelStorage, AThirtyTwoBitRowStoresItsFourBytes) {
    constexpr PixelFormat argb8888 = {
        "argb8888", 8, 8,     8,     8,  0,  32,    false,
        false,      8, false, false, "", "", false, "32-bit colour and alpha"};
    const PixelStorage storage(argb8888, BitOrder::Msb, PixelLayout::Rows, 2, 1);
    const std::uint32_t values[] = {0xFF123456, 0x80ABCDEF};
    std::vector<std::uint32_t> elements(storage.BandElements());
    storage.PackBand(values, 1, elements.data());
    EXPECT_EQ(elements,
              (std::vector<std::uint32_t>{0xFF, 0x12, 0x34, 0x56, 0x80, 0xAB, 0xCD, 0xEF}));
    EXPECT_EQ(storage.ElementBits(), 8u);
    EXPECT_EQ(storage.Describe("LOGO", "uint8_t"),
              "LOGO: 8 uint8_t bytes, four a pixel, the value's top byte first; row after row "
              "from the top.");
}

} // namespace
