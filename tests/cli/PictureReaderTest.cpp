// The picture reader: what it refuses, before spending memory, and the stated 16-to-8 rule.
// Whole pictures of every kind against other decoders: check-images-against-tools.
#include "reading/PictureReader.h"
#include "PngBytes.h"
#include "reading/GifFrames.h"
#include "reading/PngFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// Nothing here checks the scanlines against the header, so a test can claim a size or depth that
// its data does not bear out.
std::string Png(std::uint32_t width, std::uint32_t height, int depth, int colourType,
                const std::string& scanlines) {
    return PngBytes(width, height, depth, colourType, scanlines);
}

// The low byte is dropped, not rounded in: 0x00FF has to give 0, where scaling by 255 / 65535 and
// rounding would give 1.
TEST(PictureReader, SixteenBitChannelsKeepTheirHighByte) {
    // One row of 16-bit grey: 0x0000, 0x00FF, 0x7F80, 0x80FF, 0xFFFF.
    const std::string row =
        std::string("\0", 1) + std::string("\x00\x00\x00\xFF\x7F\x80\x80\xFF\xFF\xFF", 10);
    Picture picture;
    PictureFacts facts;
    std::string error;
    ASSERT_TRUE(DecodePicture(Png(5, 1, 16, 0, row), picture, facts, error)) << error;
    EXPECT_TRUE(facts.sixteenBit);
    const unsigned expected[] = {0x00, 0x00, 0x7F, 0x80, 0xFF};
    // Grey is spread over the colour channels, and alpha comes out as 255 because the file has
    // none.
    for (unsigned x = 0; x < 5; ++x) {
        EXPECT_EQ(picture.rgba[x * 4], expected[x]) << x;
        EXPECT_EQ(picture.rgba[x * 4 + 1], expected[x]);
        EXPECT_EQ(picture.rgba[x * 4 + 3], 255);
    }
}

// The pixels include partly and fully transparent ones with colour in them, such as 250, 251, 252
// at alpha 253, so a writer or reader that multiplied colour by alpha or cleared it would fail
// here.
TEST(PictureReader, WhatItWritesItReadsBack) {
    Picture picture;
    picture.width = 3;
    picture.height = 2;
    picture.rgba = {255, 0, 0, 255, 0,   255, 0,   128, 0, 0, 255, 0,
                    1,   2, 3, 4,   250, 251, 252, 253, 9, 8, 7,   255};
    Picture back;
    PictureFacts facts;
    std::string error;
    ASSERT_TRUE(DecodePicture(EncodePng(picture), back, facts, error)) << error;
    EXPECT_EQ(back.width, 3u);
    EXPECT_EQ(back.height, 2u);
    EXPECT_EQ(back.rgba, picture.rgba);
    EXPECT_STREQ(facts.kind, "PNG");
    EXPECT_FALSE(facts.sixteenBit);
}

TEST(PictureReader, BadBytesAreRefusedWithWhatIsWrong) {
    // Two rows of a filter byte and two grey pixels; the length is given because a plain literal
    // would end at its first NUL. The cut-off case drops the last 20 bytes: the 12-byte IEND
    // chunk, the CRC of IDAT and the Adler-32 inside it, so IDAT's stated length runs past the
    // end.
    const std::string good = Png(2, 2, 8, 0, std::string("\0\x10\x20\0\x30\x40", 6));
    // Headers claiming far more pixels than the file holds, or than a picture may have: the
    // limit speaks first, before any pixel memory.
    const std::string wide = Png(kMaxPictureSide + 1, 1, 8, 0, std::string(1, '\0'));
    // Both sides are within 16384, so only the pixel count can refuse it: 4097 * 4096 is 16781312,
    // 4096 over the limit.
    const std::string many = Png(4097, 4096, 8, 0, std::string(1, '\0'));
    // Here the expected message is stb_image's own, not the one about the limit.
    const std::string huge = Png(0x7FFFFFFF, 0x7FFFFFFF, 8, 0, std::string(1, '\0'));
    // Run-length BMP: a kind stb_image does not decode.
    std::string rle = "BM" + std::string(8, '\0') + std::string("\x36\0\0\0\x28\0\0\0", 8) +
                      std::string("\x02\0\0\0\x02\0\0\0\x01\0\x08\0\x01\0\0\0", 16) +
                      std::string(20, '\0') + std::string("\x02\x00\x00\x01", 4);
    // Messages are compared whole, so a change of wording, stb_image's included, has to be made
    // here too. In "bad data" the first filter byte is 7, where PNG defines 0 to 4. The overlong
    // JPEG table has sixteen counts, fourteen of 0 and two of 255, which makes 510 codes.
    const struct {
        const char* what;
        std::string bytes;
        std::string message;
    } cases[] = {
        {"empty", "", "empty file, not a picture"},
        {"no pixels", std::string("GIF89a\x02\0\0\0\0\0\0", 13), "a broken GIF (no pixels)"},
        {"text", "GIMP Palette\nName: x\n", "not a PNG, JPEG, BMP or GIF picture"},
        {"cut off", good.substr(0, good.size() - 20),
         "a cut-off PNG: the file ends before its pixels do"},
        {"too wide", wide,
         "16385 x 1 pixels, over the limit (sides up to 16384, 16777216 pixels in all)"},
        {"too many", many,
         "4097 x 4096 pixels, over the limit (sides up to 16384, 16777216 pixels in all)"},
        {"absurd", huge, "a broken PNG (stb_image: Very large image (corrupt?))"},
        {"bad data", Png(2, 2, 8, 0, std::string("\x07\x10\x20\0\x30\x40", 6)),
         "a broken PNG (stb_image: Corrupt PNG)"},
        {"RLE BMP", rle,
         "a BMP of a kind the decoder cannot read (stb_image: BMP type not supported: RLE)"},
        {"JPEG without a frame", std::string("\xFF\xD8\xFF\xD9", 4),
         "a broken JPEG (stb_image: Corrupt JPEG)"},
        // What stb_image 2.27 mishandles, refused before it decodes: a Huffman table of more
        // codes than there are byte values, and a scan decoding with a table never defined.
        {"JPEG of an overlong table",
         std::string("\xFF\xD8\xFF\xC4\x00\x14\x00", 7) + std::string(14, '\0') +
             std::string("\xFF\xFF\xFF\xD9", 4),
         "a broken JPEG (a Huffman table of more than 256 codes)"},
        {"JPEG scan without tables",
         std::string("\xFF\xD8\xFF\xDA\x00\x08\x01\x01\x00\x00\x3F\x00\xFF\xD9", 14),
         "a broken JPEG (a scan that decodes with a Huffman table no segment defined)"},
        {"GIF of a header only", std::string("GIF89a\x02\0\x02\0\0\0\0", 13),
         "a cut-off GIF: the file ends before its pixels do"},
    };
    for (const auto& c : cases) {
        Picture picture;
        PictureFacts facts;
        std::string error;
        EXPECT_FALSE(DecodePicture(c.bytes, picture, facts, error)) << c.what;
        EXPECT_EQ(error, c.message) << c.what;
        // A refusal has to leave no pixels behind, so a caller cannot take a partial picture for a
        // whole one.
        EXPECT_TRUE(picture.rgba.empty()) << c.what;
    }
}

TEST(GifFrames, CountedFromTheBlocksUpToTheLimit) {
    // A 1 x 1 screen: 6 bytes of signature and 7 of descriptor, whose flags 0x80 announce a global
    // table of two colours, the 6 zero bytes after it.
    const std::string screen = std::string("GIF89a\x01\0\x01\0\x80\0\0", 13) + std::string(6, '\0');
    // A 10-byte image descriptor, the code size, then one sub-block of two data bytes and the
    // empty one that ends the frame. Cut to 13 bytes it stops inside the sub-block: the frame
    // still counts, but is not whole.
    const std::string frame = std::string("\x2C\0\0\0\0\x01\0\x01\0\0\x02\x02\x44\x01\0", 15);
    // The literal is split because a hex escape takes in every hex digit that follows: \x03abc
    // would be read as one number.
    const std::string comment = std::string("\x21\xFE\x03"
                                            "abc"
                                            "\0",
                                            7);
    // Counting stops at atMost, so three frames with a limit of 2 give 2. An image descriptor that
    // is itself cut short, or an unknown block, adds nothing to the count.
    const struct {
        std::string gif;
        unsigned atMost, count;
        bool firstWhole;
    } cases[] = {
        {screen + frame + ";", 2, 1, true},
        {screen + comment + frame + frame + ";", 2, 2, true},
        {screen + frame + frame + frame + ";", 2, 2, true},
        {screen + frame.substr(0, 13), 2, 1, false},
        {screen + "\x2C\0", 2, 0, false},
        {screen + "x", 2, 0, false},
    };
    for (const auto& c : cases) {
        const GifFrames frames = CountGifFrames(c.gif, c.atMost);
        // The length in bytes tells the cases apart in a failure message.
        EXPECT_EQ(frames.count, c.count) << c.gif.size();
        EXPECT_EQ(frames.firstWhole, c.firstWhole) << c.gif.size();
    }
}

} // namespace
