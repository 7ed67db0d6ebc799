// What the steps that fit a picture read from the user: the EXIF orientation of a file's bytes,
// and the geometries of --crop and --resize. The steps themselves against ImageMagick:
// check-fit-against-imagemagick.
#include "fit/FitGeometry.h"
#include "reading/ExifOrientation.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// Puts the highest byte first: 0x112 in two bytes is 01 12. The count may be at most 4, since a
// shift by 32 bits or more is undefined for this type.
std::string BigEndian(std::uint32_t value, int bytes) {
    std::string out;
    for (int i = bytes - 1; i >= 0; --i)
        out += static_cast<char>(value >> (8 * i) & 0xFF);
    return out;
}

// The same bytes in reverse, lowest first: 0x112 in two bytes is 12 01.
std::string LittleEndian(std::uint32_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>(value >> (8 * i) & 0xFF);
    return out;
}

// A TIFF header and one directory of one entry: tag, type, count and a SHORT value.
std::string Tiff(bool big, unsigned tag, unsigned type, unsigned count, unsigned value) {
    const auto n = [big](std::uint32_t v, int bytes) {
        return big ? BigEndian(v, bytes) : LittleEndian(v, bytes);
    };
    // The length 4 is needed because both marks hold a NUL. The directory starts at byte 8, right
    // after its own offset. The SHORT fills the first two bytes of a four-byte value field, two
    // zero bytes pad it, and the last four say that no directory follows.
    return std::string(big ? "MM\0*" : "II*\0", 4) + n(8, 4) + n(1, 2) + n(tag, 2) + n(type, 2) +
           n(count, 4) + n(value, 2) + n(0, 2) + n(0, 4);
}

std::string Jpeg(const std::string& app1, bool afterScan = false) {
    // A JPEG segment's length counts its own two bytes but not the marker, hence the + 2.
    const std::string segment = "\xFF\xE1" + BigEndian(app1.size() + 2, 2) + app1;
    const std::string scan("\xFF\xDA\x00\x02", 4);
    return "\xFF\xD8" + (afterScan ? scan + segment : segment + scan);
}

std::string Png(const std::string& chunkType, const std::string& body) {
    // The length covers the body alone, without the type or the checksum. "CRC!" only fills the
    // checksum's four bytes, so the reader must take the chunk without verifying it. The length
    // lies at byte 8, where a case below overwrites it.
    return "\x89PNG\r\n\x1A\n" + BigEndian(body.size(), 4) + chunkType + body + "CRC!";
}

TEST(ExifOrientation, ReadWhereTheFileKeepsIt) {
    const std::string exif = std::string("Exif\0\0", 6);
    // Orientation 1, the upright picture, is the answer whenever none can be read. Most of the
    // refused cases carry a 6, which a less strict reader would return. The one cut to 20 bytes
    // still holds the value but lacks the last two bytes of its entry.
    const struct {
        const char* what;
        std::string file;
        unsigned orientation;
    } cases[] = {
        {"JPEG, big-endian", Jpeg(exif + Tiff(true, 0x112, 3, 1, 6)), 6},
        {"JPEG, little-endian", Jpeg(exif + Tiff(false, 0x112, 3, 1, 8)), 8},
        {"PNG eXIf", Png("eXIf", Tiff(true, 0x112, 3, 1, 3)), 3},
        {"no EXIF", Jpeg("XMP data"), 1},
        {"another tag", Jpeg(exif + Tiff(true, 0x100, 3, 1, 6)), 1},
        {"not a SHORT", Jpeg(exif + Tiff(true, 0x112, 4, 1, 6)), 1},
        {"two values", Jpeg(exif + Tiff(true, 0x112, 3, 2, 6)), 1},
        {"0, no orientation", Jpeg(exif + Tiff(true, 0x112, 3, 1, 0)), 1},
        {"9, no orientation", Jpeg(exif + Tiff(true, 0x112, 3, 1, 9)), 1},
        {"after the scan", Jpeg(exif + Tiff(true, 0x112, 3, 1, 6), true), 1},
        {"a directory past the end", Jpeg(exif + std::string("MM\0*\xFF\xFF\xFF\xF0", 8)), 1},
        {"entries past the end", Jpeg(exif + Tiff(true, 0x112, 3, 1, 6).substr(0, 20)), 1},
        {"a segment longer than the file",
         std::string("\xFF\xD8\xFF\xE1\xFF\xFF", 6) + exif + Tiff(true, 0x112, 3, 1, 6), 1},
        {"a chunk longer than the file",
         Png("eXIf", Tiff(true, 0x112, 3, 1, 6)).replace(8, 4, "\xFF\xFF\xFF\xF0"), 1},
        {"neither JPEG nor PNG", "GIF89a" + exif + Tiff(true, 0x112, 3, 1, 6), 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExifOrientation(c.file), c.orientation) << c.what;
}

TEST(FitGeometry, CropAndResizeBoxesAsImageMagickWritesThem) {
    CropBox box;
    std::string why;
    ASSERT_TRUE(ParseCropBox("200x100+10+20", box, why)) << why;
    EXPECT_EQ(box.width, 200u);
    EXPECT_EQ(box.height, 100u);
    EXPECT_EQ(box.x, 10u);
    EXPECT_EQ(box.y, 20u);
    // A crop needs all four numbers, neither side may be 0, and signs, blanks or anything left
    // over at the end refuse the text.
    for (const char* bad : {"", "200x100", "200x100+10", "200x100-1+0", "0x10+0+0", "10x0+0+0",
                            "10x10+0+0+", "10 x10+0+0", "1234567890x1+0+0", "ax1+0+0"})
        EXPECT_FALSE(ParseCropBox(bad, box, why)) << bad;

    const struct {
        const char* text;
        unsigned width, height;
    } good[] = {{"800x480", 800, 480}, {"800x", 800, 0}, {"x480", 0, 480}, {"16384X1", 16384, 1}};
    for (const auto& g : good) {
        // Starts from 99 so that the 0 for a side left out, as in "800x", has to be stored by the
        // parser.
        unsigned w = 99, h = 99;
        ASSERT_TRUE(ParseResizeBox(g.text, w, h, why)) << g.text << ": " << why;
        EXPECT_EQ(w, g.width) << g.text;
        EXPECT_EQ(h, g.height) << g.text;
    }
    // A side may be left out but not written as 0, and not both may be left out. 16384 is taken
    // above and 16385 is refused here, which fixes the upper limit.
    for (const char* bad : {"", "x", "800", "0x480", "800x0", "16385x1", "-1x5", "8x8x8", "8x+8"}) {
        unsigned w = 0, h = 0;
        EXPECT_FALSE(ParseResizeBox(bad, w, h, why)) << bad;
    }
}

} // namespace
