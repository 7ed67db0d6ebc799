/*
 * Builds the little-endian byte strings LVGL 9 reads: the image header, and compressed data behind
 * a header of its own. Bytes are split off by shifting, so the host's byte order does not matter.
 */
#include "arrays/LvglImageFile.h"

#include "compress/LvglRle.h"
#include "compress/Lz4Block.h"

namespace {

void Append16(unsigned value, std::string& out) {
    out += static_cast<char>(value & 0xFFu);
    out += static_cast<char>(value >> 8 & 0xFFu);
}

void Append32(std::size_t value, std::string& out) {
    Append16(value & 0xFFFFu, out);
    Append16(value >> 16 & 0xFFFFu, out);
}

} // namespace

std::string LvglImageHeader(unsigned colorFormat, unsigned flags, unsigned width, unsigned height,
                            unsigned stride) {
    std::string header;
    header += static_cast<char>(0x19); // LV_IMAGE_HEADER_MAGIC: LVGL 9
    header += static_cast<char>(colorFormat & 0xFFu);
    Append16(flags, header);
    // Append16 drops what lies above 16 bits: a width of 65537 would be written as 1, so sizes
    // must stay within 65535.
    Append16(width, header);
    Append16(height, header);
    Append16(stride, header);
    Append16(0, header);
    return header;
}

std::string LvglCompressedData(LvglCompression method, std::string_view data, unsigned blockBytes) {
    const std::string packed =
        method == LvglCompression::Rle ? LvglRle(data, blockBytes) : Lz4Block(data);
    // The number comes from the table that also holds the words, so a new method needs a row
    // there.
    unsigned number = 0;
    for (const auto& w : kLvglCompressionWords)
        if (w.method == method)
            number = w.number;
    std::string out;
    Append32(number, out);
    Append32(packed.size(), out);
    Append32(data.size(), out);
    return out + packed;
}
