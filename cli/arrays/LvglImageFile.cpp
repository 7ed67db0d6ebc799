#include "arrays/LvglImageFile.h"

namespace {

void Append16(unsigned value, std::string& out) {
    out += static_cast<char>(value & 0xFFu);
    out += static_cast<char>(value >> 8 & 0xFFu);
}

} // namespace

std::string LvglImageHeader(unsigned colorFormat, unsigned flags, unsigned width, unsigned height,
                            unsigned stride) {
    std::string header;
    header += static_cast<char>(0x19); // LV_IMAGE_HEADER_MAGIC: LVGL 9
    header += static_cast<char>(colorFormat & 0xFFu);
    Append16(flags, header);
    Append16(width, header);
    Append16(height, header);
    Append16(stride, header);
    Append16(0, header);
    return header;
}
