#include "arrays/PixelStorage.h"

PixelStorage::PixelStorage(const PixelFormat& format, BitOrder order, PixelLayout layout,
                           unsigned width, unsigned height)
    : m_format(format), m_order(order), m_layout(layout), m_width(width), m_height(height) {}

std::size_t PixelStorage::BandElements() const {
    if (m_layout == PixelLayout::Pages)
        return m_width;
    if (Packs(m_format))
        return (std::size_t{m_width} * m_format.grey + 7) / 8;
    return std::size_t{m_width} * ElementsAValue();
}

void PixelStorage::PackBand(const std::uint32_t* values, unsigned rows,
                            std::uint32_t* elements) const {
    if (m_layout == PixelLayout::Pages) {
        for (unsigned x = 0; x < m_width; ++x) {
            std::uint32_t byte = 0;
            for (unsigned i = 0; i < rows; ++i)
                byte |= (values[std::size_t{i} * m_width + x] & 1u) << i;
            elements[x] = byte;
        }
        return;
    }
    if (Packs(m_format)) {
        const unsigned bits = m_format.grey, perByte = 8 / bits;
        const std::size_t count = BandElements();
        for (std::size_t i = 0; i < count; ++i)
            elements[i] = 0;
        for (unsigned x = 0; x < m_width; ++x) {
            const unsigned slot = x % perByte;
            const unsigned shift = m_order == BitOrder::Msb ? 8 - bits * (slot + 1) : bits * slot;
            elements[x / perByte] |= values[x] << shift;
        }
        return;
    }
    const unsigned count = ElementsAValue(), bits = ElementBits();
    const std::uint32_t mask = (std::uint32_t{1} << bits) - 1;
    for (unsigned x = 0; x < m_width; ++x)
        for (unsigned k = 0; k < count; ++k) // the top element first
            elements[std::size_t{count} * x + k] = values[x] >> bits * (count - 1 - k) & mask;
}

std::string PixelStorage::Describe(const std::string& name, const std::string& type) const {
    const std::string count = std::to_string(Elements()) + " " + type;
    if (m_layout == PixelLayout::Pages)
        return name + ": " + count + " bytes in pages of 8 rows from the top, a byte a column " +
               "from the left, the page's top row in bit 0 (--layout pages).";
    if (Packs(m_format)) {
        const unsigned perByte = 8 / m_format.grey;
        const std::string first =
            m_order == BitOrder::Msb
                ? (m_format.grey == 1 ? "bit 7" : "bits 7-" + std::to_string(8 - m_format.grey))
                : (m_format.grey == 1 ? "bit 0"
                                      : "bits " + std::to_string(m_format.grey - 1) + "-0");
        return name + ": " + count + " bytes, " + std::to_string(perByte) +
               " pixels a byte, the leftmost in " + first + " (--bit-order " +
               (m_order == BitOrder::Msb ? "msb" : "lsb") +
               "); row after row from the top, each starting on a byte.";
    }
    static const char* const kHowMany[] = {"", "one", "two", "three", "four"};
    if (ElementsAValue() > 1)
        return name + ": " + count + (ElementBits() == 8 ? " bytes, " : " elements, ") +
               kHowMany[ElementsAValue()] + " a pixel, the value's top " +
               (ElementBits() == 8 ? "byte" : "element") + " first; row after row from the top.";
    return name + ": " + count + " values, one a pixel, row after row from the top.";
}
