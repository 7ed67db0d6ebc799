/*
 * Finds the EXIF orientation, 1 to 8, in the bytes of a JPEG or PNG file. The file's signature
 * selects a walk over JPEG segments or PNG chunks, and both hand the EXIF block they find to the
 * same TIFF reader. Anything absent, cut short or malformed gives 1, the upright orientation, so
 * callers get no separate error.
 */
#include "reading/ExifOrientation.h"

#include <cstdint>

namespace {

constexpr unsigned kOrientationTag = 0x0112;
constexpr unsigned kShortType = 3;

// The bytes from at on, or empty past the end.
std::string_view From(std::string_view bytes, std::size_t at) {
    return at <= bytes.size() ? bytes.substr(at) : std::string_view();
}

// Does no bounds check: the caller must know that size bytes follow at, and size may be at most 4.
unsigned BigEndian(std::string_view b, std::size_t at, unsigned size) {
    unsigned value = 0;
    for (unsigned i = 0; i < size; ++i)
        value = value << 8 | static_cast<unsigned char>(b[at + i]);
    return value;
}

// A TIFF header and its first directory, as EXIF keeps them.
unsigned TiffOrientation(std::string_view tiff) {
    // Eight bytes are the whole TIFF header; this also keeps the read at 4 and the subtraction of
    // 2 below within range.
    if (tiff.size() < 8)
        return 1;
    // The lengths are spelled out because the marks contain a zero byte, which would end a plain
    // string literal early.
    const bool little = tiff.substr(0, 4) == std::string_view("II*\0", 4);
    if (!little && tiff.substr(0, 4) != std::string_view("MM\0*", 4))
        return 1;
    // Little-endian values are read from their last byte back: 12 01 gives 0x0112. Like BigEndian,
    // it relies on the caller for bounds.
    const auto read = [&](std::size_t at, unsigned size) -> std::uint32_t {
        std::uint32_t value = 0;
        for (unsigned i = 0; i < size; ++i) {
            const unsigned byte =
                static_cast<unsigned char>(tiff[at + (little ? size - 1 - i : i)]);
            value = value << 8 | byte;
        }
        return value;
    };
    const std::uint32_t directory = read(4, 4);
    // Leaves room for the two-byte entry count read next.
    if (directory > tiff.size() - 2)
        return 1;
    const unsigned entries = read(directory, 2);
    for (unsigned i = 0; i < entries; ++i) {
        // Entries are 12 bytes each and follow the count.
        const std::size_t at = std::size_t{directory} + 2 + std::size_t{i} * 12;
        if (at + 12 > tiff.size())
            return 1;
        if (read(at, 2) != kOrientationTag)
            continue;
        // An orientation entry of the wrong type or count ends the search; no later entry is
        // tried.
        if (read(at + 2, 2) != kShortType || read(at + 4, 4) != 1)
            return 1;
        // A single short is stored in the entry itself, in the first two of its four value bytes,
        // so no offset is followed.
        const unsigned value = read(at + 8, 2);
        return value >= 1 && value <= 8 ? value : 1;
    }
    return 1;
}

// The segments before the first scan: the first APP1 that begins "Exif\0\0".
unsigned JpegOrientation(std::string_view file) {
    std::size_t at = 2; // after SOI
    while (at + 4 <= file.size()) {
        if (static_cast<unsigned char>(file[at]) != 0xFF)
            return 1;
        const unsigned marker = static_cast<unsigned char>(file[at + 1]);
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        if (marker == 0xDA || marker == 0xD9) // the scan, or the end: no EXIF before them
            return 1;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) { // no length
            at += 2;
            continue;
        }
        const unsigned length = BigEndian(file, at + 2, 2);
        // The length includes its own two bytes but not the marker. A length of 16 means 14 bytes
        // of content and a next marker 18 bytes on; below 2 it would make the subtraction wrap.
        if (length < 2 || at + 2 + length > file.size())
            return 1;
        const std::string_view segment = file.substr(at + 4, length - 2);
        // APP1 also carries other data, such as XMP, so a segment without the Exif prefix is
        // passed over.
        if (marker == 0xE1 && segment.substr(0, 6) == std::string_view("Exif\0\0", 6))
            return TiffOrientation(From(segment, 6));
        at += 2 + length;
    }
    return 1;
}

// The chunks up to IEND: the first eXIf.
unsigned PngOrientation(std::string_view file) {
    std::size_t at = 8; // after the signature
    while (at + 12 <= file.size()) {
        const std::uint32_t length = BigEndian(file, at, 4);
        const std::string_view type = file.substr(at + 4, 4);
        // The 12 covers length, type and CRC. The loop condition keeps this subtraction from
        // wrapping, and subtracting avoids adding an untested length to the position.
        if (length > file.size() - at - 12)
            return 1;
        if (type == "eXIf")
            return TiffOrientation(file.substr(at + 8, length));
        if (type == "IEND")
            return 1;
        at += std::size_t{12} + length;
    }
    return 1;
}

} // namespace

unsigned ExifOrientation(std::string_view file) {
    // A file shorter than a signature yields a shorter piece that can't match, so empty input
    // falls through to 1.
    if (file.substr(0, 2) == "\xFF\xD8")
        return JpegOrientation(file);
    if (file.substr(0, 8) == "\x89PNG\r\n\x1A\n")
        return PngOrientation(file);
    return 1;
}
