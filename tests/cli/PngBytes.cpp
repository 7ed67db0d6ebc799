/*
 * Builds PNG files without a compressor. PngBytes wraps the scanlines in a zlib stream of stored
 * blocks, then frames header, data and end as chunks with their lengths and checksums. RgbaPng
 * puts filter byte 0 before each row and passes the result on to it.
 */
#include "PngBytes.h"

namespace {

// The bit-reversed CRC-32 that PNG uses: the register starts as all ones and is inverted at the
// end.
std::uint32_t Crc32(const std::string& bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char b : bytes) {
        crc ^= b;
        for (int i = 0; i < 8; ++i)
            crc = crc & 1 ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
    }
    return ~crc;
}

std::string BigEndian(std::uint32_t v) {
    return {char(v >> 24), char(v >> 16 & 0xFF), char(v >> 8 & 0xFF), char(v & 0xFF)};
}

// The CRC covers type and data but not the length.
std::string Chunk(const std::string& type, const std::string& data) {
    return BigEndian(static_cast<std::uint32_t>(data.size())) + type + data +
           BigEndian(Crc32(type + data));
}

} // namespace

std::string PngBytes(std::uint32_t width, std::uint32_t height, int depth, int colourType,
                     const std::string& scanlines) {
    std::string zlib = "\x78\x01";
    // A stored block's 16-bit length holds at most 65535. The test for at == 0 gives empty
    // scanlines one final block too, as a deflate stream needs.
    for (std::size_t at = 0; at < scanlines.size() || at == 0; at += 65535) {
        const std::string block = scanlines.substr(at, 65535);
        const bool last = at + 65535 >= scanlines.size();
        const auto n = static_cast<std::uint16_t>(block.size());
        zlib += char(last ? 1 : 0);
        // Length and its complement go low byte first, unlike PNG's own numbers.
        zlib += {char(n & 0xFF), char(n >> 8), char(~n & 0xFF), char((~n >> 8) & 0xFF)};
        zlib += block;
    }
    std::uint32_t a = 1, b = 0;
    for (unsigned char c : scanlines) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    zlib += BigEndian(b << 16 | a);
    const std::string header = BigEndian(width) + BigEndian(height) + char(depth) +
                               char(colourType) + std::string(3, '\0');
    return std::string("\x89PNG\r\n\x1A\n", 8) + Chunk("IHDR", header) + Chunk("IDAT", zlib) +
           Chunk("IEND", "");
}

std::string RgbaPng(std::uint32_t width, std::uint32_t height, const std::string& rgba) {
    std::string scanlines;
    for (std::uint32_t y = 0; y < height; ++y)
        scanlines += std::string(1, '\0') + rgba.substr(std::size_t{y} * width * 4, width * 4);
    return PngBytes(width, height, 8, 6, scanlines);
}

std::string Pixels(std::initializer_list<unsigned> rgba) {
    std::string bytes;
    for (unsigned v : rgba)
        bytes += static_cast<char>(v);
    return bytes;
}
