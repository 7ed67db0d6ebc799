/*
 * Works out how many elements a picture's array takes and turns rows of pixel values into them,
 * for whole values, split planes, packed bits and pages. PackedElements gives a row's length
 * without padding, BandElements widens it to the stride, and the totals and the packing build on
 * that. PackBand fills one band of one plane a call, so the caller walks bands and planes and
 * brings a buffer of BandElements. The constructor checks nothing: a stride goes through
 * StrideProblem first, and the format, held by reference, must outlive the object.
 */
#include "arrays/PixelStorage.h"

PixelStorage::PixelStorage(const PixelFormat& format, BitOrder order, PixelLayout layout,
                           unsigned width, unsigned height, unsigned stride)
    : m_format(format), m_order(order), m_layout(layout), m_width(width), m_height(height),
      m_stride(stride) {}

unsigned PixelStorage::BytesAValue(unsigned plane) const {
    // With 24 bits of storage, 8 of them alpha in its own plane, plane 0 takes (24 - 8) / 8 = 2
    // bytes a value and plane 1 takes 1.
    if (!m_format.alphaPlane)
        return m_format.storage / 8;
    return plane == 0 ? (m_format.storage - m_format.alpha) / 8 : m_format.alpha / 8;
}

std::size_t PixelStorage::PackedElements(unsigned plane) const {
    if (m_layout == PixelLayout::Pages)
        return m_width;
    // Adding 7 rounds up to a whole byte: 10 pixels of 1 bit take (10 + 7) / 8 = 2 elements.
    if (Packs(m_format))
        return (std::size_t{m_width} * m_format.PackedBits() + 7) / 8;
    // 100 pixels of 3 bytes make 300 elements of 8 bits; 100 of 2 bytes make 100 elements of 16
    // bits.
    return std::size_t{m_width} * BytesAValue(plane) * 8 / ElementBits();
}

std::size_t PixelStorage::BandElements(unsigned plane) const {
    if (m_stride == 0)
        return PackedElements(plane);
    // LVGL reads the alpha plane's rows as half the colour plane's stride.
    const unsigned bytes = plane == 0 ? m_stride : m_stride / 2;
    // A stride of 10 bytes is 5 elements of 16 bits. The division would lose an odd byte, which is
    // why StrideProblem refuses odd strides for such formats.
    return bytes * 8 / ElementBits();
}

std::uint64_t PixelStorage::Elements() const {
    std::uint64_t all = 0;
    // Widened to 64 bits before the multiplication, so that a large picture does not overflow
    // where size_t has 32.
    for (unsigned plane = 0; plane < Planes(); ++plane)
        all += std::uint64_t{BandElements(plane)} * Bands();
    return all;
}

std::uint64_t PixelStorage::PackedRowBytes(const PixelFormat& format, unsigned width) {
    // A one-row object made just to reuse the size arithmetic; the bit order has no bearing on it.
    const PixelStorage storage(format, BitOrder::Msb, PixelLayout::Rows, width, 1);
    return storage.PackedElements(0) * (format.elementBits / 8);
}

std::string PixelStorage::StrideProblem(const PixelFormat& format, unsigned width,
                                        unsigned stride) {
    const std::uint64_t packed = PackedRowBytes(format, width);
    const std::string name(format.name);
    if (stride < packed)
        return "a row of " + std::to_string(width) + " " + name + " pixels takes " +
               std::to_string(packed) + " bytes, more than --stride " + std::to_string(stride);
    if (format.elementBits == 16 && stride % 2 != 0)
        return name + " values are 2 bytes: --stride must be even";
    // BandElements halves the stride for alpha rows, so 201 would give 100 bytes, no longer
    // exactly half.
    if (format.alphaPlane && stride % 2 != 0)
        return name + "'s alpha plane rows are half the stride (as LVGL reads them): --stride "
                      "must be even";
    return {};
}

void PixelStorage::PackBand(const std::uint32_t* values, unsigned rows, std::uint32_t* elements,
                            unsigned plane) const {
    const std::size_t count = BandElements(plane);
    // Has to come before the packing: the packed branch only ORs bits in, and no branch writes
    // beyond the pixels into the padding.
    for (std::size_t i = 0; i < count; ++i)
        elements[i] = 0; // the padding, and bits no pixel sets
    if (m_layout == PixelLayout::Pages) {
        for (unsigned x = 0; x < m_width; ++x) {
            std::uint32_t byte = 0;
            // Only bit 0 of a value counts. A column set in rows 0 and 2 becomes 1 | 4 = 5; with
            // fewer than 8 rows the upper bits stay 0.
            for (unsigned i = 0; i < rows; ++i)
                byte |= (values[std::size_t{i} * m_width + x] & 1u) << i;
            elements[x] = byte;
        }
        return;
    }
    if (Packs(m_format)) {
        const unsigned bits = m_format.PackedBits(), perByte = 8 / bits;
        for (unsigned x = 0; x < m_width; ++x) {
            const unsigned slot = x % perByte;
            // At 2 bits a pixel, the second pixel of a byte (slot 1) is shifted by 8 - 2 * 2 = 4
            // for Msb and by 2 for Lsb. The value is not masked, so one wider than its bits would
            // spill into its neighbours.
            const unsigned shift = m_order == BitOrder::Msb ? 8 - bits * (slot + 1) : bits * slot;
            elements[x / perByte] |= values[x] << shift;
        }
        return;
    }
    const unsigned bits = ElementBits(), perValue = BytesAValue(plane) * 8 / bits;
    const std::uint32_t mask = (std::uint32_t{1} << bits) - 1;
    // The alpha plane holds the values' top bits, the plane before it the rest.
    const unsigned below =
        m_format.alphaPlane && plane == 1 ? m_format.storage - m_format.alpha : 0;
    for (unsigned x = 0; x < m_width; ++x) {
        // For plane 1 the shift brings alpha down to bit 0. For plane 0 nothing is shifted:
        // perValue counts the colour bytes only, so the loop never reaches the alpha above them.
        const std::uint32_t value = values[x] >> below;
        for (unsigned k = 0; k < perValue; ++k) {
            // 0x123456 in three 8-bit elements goes out as 12 34 56 with the top first (places 2,
            // 1, 0), or as 56 34 12 with the low byte first.
            const unsigned place = m_format.lowByteFirst ? k : perValue - 1 - k;
            elements[std::size_t{perValue} * x + k] = value >> bits * place & mask;
        }
    }
}

std::string PixelStorage::Describe(const std::string& name, const std::string& type) const {
    const std::string count = std::to_string(Elements()) + " " + type;
    // Opens with a space because it is appended to a finished sentence; the text for pages leaves
    // it out.
    const std::string padded =
        m_stride == 0
            ? ""
            : " Each row padded with zeros to " + std::to_string(m_stride) + " bytes (--stride)" +
                  (m_format.alphaPlane ? ", each row of the alpha plane to " +
                                             std::to_string(m_stride / 2) + " bytes."
                                       : ".");
    if (m_layout == PixelLayout::Pages)
        return name + ": " + count + " bytes in pages of 8 rows from the top, a byte a column " +
               "from the left, the page's top row in bit 0 (--layout pages).";
    if (Packs(m_format)) {
        const unsigned bits = m_format.PackedBits(), perByte = 8 / bits;
        // At 2 bits a pixel this reads "bits 7-6" for Msb and "bits 1-0" for Lsb.
        const std::string first =
            m_order == BitOrder::Msb
                ? (bits == 1 ? "bit 7" : "bits 7-" + std::to_string(8 - bits))
                : (bits == 1 ? "bit 0" : "bits " + std::to_string(bits - 1) + "-0");
        return name + ": " + count + " bytes, " + std::to_string(perByte) +
               " pixels a byte, the leftmost in " + first + " (--bit-order " +
               (m_order == BitOrder::Msb ? "msb" : "lsb") +
               "); row after row from the top, each starting on a byte." + padded;
    }
    // Indexed by the count itself, hence the empty entry for 0; a count above 4 would read past
    // the end.
    static const char* const kHowMany[] = {"", "one", "two", "three", "four"};
    if (m_format.alphaPlane)
        return name + ": " + count + " bytes in two planes: the low " +
               std::to_string(m_format.storage - m_format.alpha) + " bits of every pixel (" +
               kHowMany[BytesAValue(0)] +
               " bytes, the low one first), row after row from the top; then the alpha bytes of "
               "every pixel, row after row." +
               padded;
    const unsigned elementsAValue = BytesAValue(0) * 8 / ElementBits();
    if (elementsAValue > 1)
        return name + ": " + count + (ElementBits() == 8 ? " bytes, " : " elements, ") +
               kHowMany[elementsAValue] + " a pixel, the value's " +
               (m_format.lowByteFirst ? "low" : "top") + " " +
               (ElementBits() == 8 ? "byte" : "element") + " first" +
               (m_format.lowByteFirst ? " (as a little-endian memory holds it)" : "") +
               "; row after row from the top." + padded;
    return name + ": " + count + " values, one a pixel, row after row from the top." + padded;
}
