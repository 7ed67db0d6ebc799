#include "reading/PictureKinds.h"

#include "reading/GifFrames.h"

#include <cstddef>
#include <cstdint>

namespace {

std::uint32_t BigEndian32(std::string_view b, std::size_t at) {
    return std::uint32_t{static_cast<unsigned char>(b[at])} << 24 |
           std::uint32_t{static_cast<unsigned char>(b[at + 1])} << 16 |
           std::uint32_t{static_cast<unsigned char>(b[at + 2])} << 8 |
           static_cast<unsigned char>(b[at + 3]);
}

std::uint32_t LittleEndian(std::string_view b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = v << 8 | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
    return v;
}

// Every chunk whole, up to and with IEND.
bool PngComplete(std::string_view png) {
    constexpr std::size_t kSignature = 8, kFrame = 12; // length, type, CRC
    for (std::size_t at = kSignature; at + kFrame <= png.size();) {
        const std::uint64_t end = std::uint64_t{at} + kFrame + BigEndian32(png, at);
        if (end > png.size())
            return false;
        if (png.substr(at + 4, 4) == "IEND")
            return true;
        at = static_cast<std::size_t>(end);
    }
    return false;
}

// An end-of-image marker after the last scan: the scans' data stuffs every 0xFF byte, so no
// marker hides in it.
bool JpegComplete(std::string_view jpeg) {
    const std::size_t lastScan = jpeg.rfind("\xFF\xDA");
    return lastScan != std::string_view::npos &&
           jpeg.find("\xFF\xD9", lastScan + 2) != std::string_view::npos;
}

// A Huffman table (DHT segment) of more codes than a byte has values, or a scan that decodes
// with a table no segment before it defined (stb_image would read its uninitialised memory),
// anywhere the decoder would meet them: the markers walked from the start as stb_image walks
// them (bytes between segments skipped up to the next 0xFF, a segment's tables read while
// they start inside it, a scan's coded data skipped up to the next marker).
const char* JpegUnsafe(std::string_view jpeg) {
    constexpr unsigned char kHuffmanTables = 0xC4, kScan = 0xDA, kEnd = 0xD9;
    // Past the end the decoder reads zeros.
    const auto byte = [&](std::size_t at) {
        return at < jpeg.size() ? static_cast<unsigned char>(jpeg[at]) : 0u;
    };
    const auto isRestart = [](unsigned char m) { return m >= 0xD0 && m <= 0xD7; };
    bool defined[2][4] = {}; // [DC, AC][table]
    std::size_t at = 2;      // after the start-of-image marker
    while (at + 1 < jpeg.size()) {
        const unsigned char marker = byte(at + 1);
        if (byte(at) != 0xFF || marker == 0xFF) { // junk, or a fill byte
            ++at;
            continue;
        }
        if (marker == kEnd)
            return nullptr;
        if (marker == 0 || isRestart(marker) || marker == 0x01) {
            at += 2;
            continue;
        }
        const std::size_t length = std::size_t{byte(at + 2)} << 8 | byte(at + 3);
        const std::size_t end = at + 2 + (length < 2 ? 2 : length);
        if (marker == kHuffmanTables) {
            for (std::size_t table = at + 4; table < end && table < jpeg.size();) {
                std::size_t codes = 0;
                for (std::size_t i = 1; i <= 16; ++i)
                    codes += byte(table + i);
                if (codes > 256)
                    return "a Huffman table of more than 256 codes";
                if (byte(table) >> 4 <= 1 && (byte(table) & 15) <= 3)
                    defined[byte(table) >> 4][byte(table) & 15] = true;
                table += 17 + codes;
            }
        }
        if (marker == kScan) {
            // Components, then the spectral start and end: a scan from 0 decodes DC values
            // (a first pass only: a refinement reads bits), one that goes past 0 AC values.
            const std::size_t components = byte(at + 4);
            const std::size_t spectral = at + 5 + 2 * components;
            const bool dc = byte(spectral) == 0 && byte(spectral + 2) >> 4 == 0;
            const bool ac = byte(spectral + 1) > 0;
            for (std::size_t c = 0; c < components && c < 4; ++c) {
                const unsigned tables = byte(at + 6 + 2 * c);
                if ((dc && (tables >> 4 > 3 || !defined[0][tables >> 4])) ||
                    (ac && ((tables & 15) > 3 || !defined[1][tables & 15])))
                    return "a scan that decodes with a Huffman table no segment defined";
            }
        }
        at = end;
        if (marker == kScan) // coded data: 0xFF is followed by 0 or a restart marker in it
            while (at + 1 < jpeg.size() &&
                   !(byte(at) == 0xFF && byte(at + 1) != 0 && !isRestart(byte(at + 1))))
                ++at;
    }
    return nullptr;
}

const char* NothingUnsafe(std::string_view) {
    return nullptr;
}

// Uncompressed rows (plain or bit fields) all inside the file; other compressions are the
// decoder's to judge.
bool BmpComplete(std::string_view bmp) {
    constexpr std::size_t kFileHeader = 14;
    if (bmp.size() < kFileHeader + 4)
        return false;
    const std::uint32_t pixels = LittleEndian(bmp, 10, 4);
    const std::uint32_t infoSize = LittleEndian(bmp, kFileHeader, 4);
    std::uint64_t width = 0, height = 0, bits = 0, compression = 0;
    if (infoSize == 12 && bmp.size() >= kFileHeader + 12) { // OS/2's core header
        width = LittleEndian(bmp, 18, 2);
        height = LittleEndian(bmp, 20, 2);
        bits = LittleEndian(bmp, 24, 2);
    } else if (infoSize >= 40 && bmp.size() >= kFileHeader + 20) {
        width = LittleEndian(bmp, 18, 4);
        const std::int32_t h = static_cast<std::int32_t>(LittleEndian(bmp, 22, 4));
        height = h < 0 ? 0 - static_cast<std::int64_t>(h) : h; // negative: top-down rows
        bits = LittleEndian(bmp, 28, 2);
        compression = LittleEndian(bmp, 30, 4);
    } else {
        return false;
    }
    constexpr std::uint64_t kPlain = 0, kBitFields = 3, kAlphaBitFields = 6;
    if (compression != kPlain && compression != kBitFields && compression != kAlphaBitFields)
        return true;
    if (width > 0xFFFFFFu || height > 0xFFFFFFu)
        return true; // far over the picture limit, which refuses it by its own message
    const std::uint64_t stride = (width * bits + 31) / 32 * 4;
    return pixels + stride * height <= bmp.size();
}

bool GifComplete(std::string_view gif) {
    return CountGifFrames(gif, 1).firstWhole;
}

const PictureKind kPictureKinds[] = {
    {"PNG", std::string_view("\x89PNG\r\n\x1A\n", 8), PngComplete, NothingUnsafe},
    {"JPEG", "\xFF\xD8\xFF", JpegComplete, JpegUnsafe},
    {"BMP", "BM", BmpComplete, NothingUnsafe},
    {"GIF", "GIF87a", GifComplete, NothingUnsafe},
    {"GIF", "GIF89a", GifComplete, NothingUnsafe},
};

} // namespace

const PictureKind* FindPictureKind(std::string_view firstBytes) {
    for (const PictureKind& kind : kPictureKinds)
        if (firstBytes.substr(0, kind.signature.size()) == kind.signature)
            return &kind;
    return nullptr;
}

const char* PictureKindNames() {
    return "PNG, JPEG, BMP or GIF";
}
