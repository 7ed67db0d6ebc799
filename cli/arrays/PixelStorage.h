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
// three bytes), or the low byte first where the format lies as a little-endian memory holds
// it; values narrower than a byte packed several to a byte. Elements are 8 or 16 bits. A
// format with an alpha plane is two planes, each row after row: the values without their
// alpha, then the alpha bytes. Rows may be padded with zeros to a stride.
class PixelStorage {
public:
    // stride: bytes a row (of the first plane; the alpha plane's rows are half as long); 0:
    // rows packed. Callers check that it fits (FitsStride).
    PixelStorage(const PixelFormat& format, BitOrder order, PixelLayout layout, unsigned width,
                 unsigned height, unsigned stride = 0);

    unsigned ElementBits() const { return m_format.elementBits; }
    unsigned Planes() const { return m_format.alphaPlane ? 2 : 1; }
    // Elements of one band of a plane, with the padding: a row, or a page of 8 rows.
    std::size_t BandElements(unsigned plane = 0) const;
    unsigned BandRows() const { return m_layout == PixelLayout::Pages ? 8 : 1; }
    unsigned Bands() const { return (m_height + BandRows() - 1) / BandRows(); }
    // Every plane's elements.
    std::uint64_t Elements() const;
    // Bytes of a row of the first plane: LVGL's stride.
    std::uint64_t RowBytes() const { return BandElements() * (ElementBits() / 8); }

    // The elements of a band of a plane from its rows' values (rows x width, top row first; a
    // last page may have fewer than 8 rows, the missing ones 0).
    void PackBand(const std::uint32_t* values, unsigned rows, std::uint32_t* elements,
                  unsigned plane = 0) const;

    // "LOGO: 512 uint16_t values, one a pixel, row after row from the top." and the like.
    std::string Describe(const std::string& name, const std::string& elementType) const;

    // Whether the format packs several pixels to a byte (--bit-order matters).
    static bool Packs(const PixelFormat& format) { return format.PackedBits() != 0; }
    // The bytes of a row without padding.
    static std::uint64_t PackedRowBytes(const PixelFormat& format, unsigned width);
    // Whether stride bytes can hold a row: empty, or why not, for a message.
    static std::string StrideProblem(const PixelFormat& format, unsigned width, unsigned stride);

private:
    // Elements of a row without padding, of a plane.
    std::size_t PackedElements(unsigned plane) const;
    // Bytes a value (or in a plane) takes, where values are not packed.
    unsigned BytesAValue(unsigned plane) const;

    const PixelFormat& m_format;
    BitOrder m_order;
    PixelLayout m_layout;
    unsigned m_width, m_height, m_stride;
};
