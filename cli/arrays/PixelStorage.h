#pragma once

#include "PixelFormat.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Where the leftmost of the pixels that share a byte goes.
enum class BitOrder {
    Msb, // the top bits, as PBM and drawBitmap-style functions take them
    Lsb, // the low bits, as XBM
};

enum class PixelLayout {
    Rows,  // row after row from the top, each row starting on a byte
    Pages, // 1-bit: 8 rows a byte, the top row in the lowest bit, columns left to right
};

inline constexpr struct {
    std::string_view word;
    BitOrder order;
} kBitOrderWords[] = {{"msb", BitOrder::Msb}, {"lsb", BitOrder::Lsb}};

inline constexpr struct {
    std::string_view word;
    PixelLayout layout;
} kLayoutWords[] = {{"rows", PixelLayout::Rows}, {"pages", PixelLayout::Pages}};

// How a picture's values lie in the array, as the display takes them and the format's row says
// (elementBits): a value an element; a value's elements, the top one first (24-bit values as
// three bytes); values narrower than a byte packed several to a byte. Elements are 8 or 16 bits.
class PixelStorage {
public:
    PixelStorage(const PixelFormat& format, BitOrder order, PixelLayout layout, unsigned width,
                 unsigned height);

    unsigned ElementBits() const { return m_format.elementBits; }
    // Elements of one band: a row, or a page of 8 rows.
    std::size_t BandElements() const;
    unsigned BandRows() const { return m_layout == PixelLayout::Pages ? 8 : 1; }
    unsigned Bands() const { return (m_height + BandRows() - 1) / BandRows(); }
    std::uint64_t Elements() const { return std::uint64_t{BandElements()} * Bands(); }

    // The elements of a band from its rows' values (rows x width, top row first; a last page
    // may have fewer than 8 rows, the missing ones 0).
    void PackBand(const std::uint32_t* values, unsigned rows, std::uint32_t* elements) const;

    // "LOGO: 512 uint16_t values, one a pixel, row after row from the top." and the like.
    std::string Describe(const std::string& name, const std::string& elementType) const;

    // Whether the format packs several pixels to a byte (--bit-order matters).
    static bool Packs(const PixelFormat& format) { return format.grey != 0 && format.grey < 8; }

private:
    // Elements that hold one value, where values are not packed: 1, or a value's bytes.
    unsigned ElementsAValue() const { return m_format.storage / m_format.elementBits; }

    const PixelFormat& m_format;
    BitOrder m_order;
    PixelLayout m_layout;
    unsigned m_width, m_height;
};
