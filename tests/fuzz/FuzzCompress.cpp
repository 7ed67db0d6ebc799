// The compressions LVGL decodes: any bytes, compressed as an LZ4 block and in LVGL's RLE, come
// back whole through decompressors written here from the LZ4 block format's documented rules and
// from lv_rle_decompress's reading of LVGL's RLE, which take nothing past the data's end.
#include "FuzzCheck.h"
#include "compress/LvglRle.h"
#include "compress/Lz4Block.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// An LZ4 block back to its bytes, checking every rule a decoder relies on.
std::string Lz4Decompress(const std::string& block) {
    std::string out;
    std::size_t at = 0;
    const auto byte = [&]() -> unsigned {
        if (at >= block.size())
            FuzzFail("lz4: the block ends inside a sequence");
        return static_cast<unsigned char>(block[at++]);
    };
    const auto length = [&](std::size_t nibble) {
        if (nibble != 15)
            return nibble;
        std::size_t more = 0, total = 15;
        do {
            more = byte();
            total += more;
        } while (more == 255);
        return total;
    };
    for (;;) {
        const unsigned token = byte();
        const std::size_t literals = length(token >> 4);
        if (block.size() - at < literals)
            FuzzFail("lz4: literals past the block's end");
        out.append(block, at, literals);
        at += literals;
        if (at == block.size()) {
            if ((token & 15) != 0)
                FuzzFail("lz4: the last sequence has a match");
            return out;
        }
        const std::size_t offset = byte() | byte() << 8;
        if (offset == 0 || offset > out.size())
            FuzzFail("lz4: a match before the data");
        const std::size_t match = length(token & 15) + 4;
        for (std::size_t i = 0; i < match; ++i)
            out += out[out.size() - offset];
    }
}

// LVGL's RLE back to size bytes, as lv_rle_decompress reads it.
std::string RleDecompress(const std::string& data, std::size_t blockBytes, std::size_t size) {
    std::string out;
    std::size_t at = 0;
    while (at < data.size()) {
        const unsigned control = static_cast<unsigned char>(data[at++]);
        const std::size_t count = control & 0x7Fu;
        if (count == 0)
            FuzzFail("rle: a run of no blocks");
        if (control & 0x80u) {
            if (data.size() - at < count * blockBytes)
                FuzzFail("rle: literals past the data's end");
            out.append(data, at, count * blockBytes);
            at += count * blockBytes;
        } else {
            if (data.size() - at < blockBytes)
                FuzzFail("rle: a repeated block past the data's end");
            for (std::size_t i = 0; i < count; ++i)
                out.append(data, at, blockBytes);
            at += blockBytes;
        }
    }
    if (out.size() < size || out.size() >= size + blockBytes)
        FuzzFail("rle: not the size given");
    return out.substr(0, size);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const unsigned blockBytes = data[0] % 4 + 1; // 1 to 4 bytes a pixel
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string block = Lz4Block(bytes);
    FuzzExpectEqual(Lz4Decompress(block), bytes, "lz4 round trip");
    if (block.size() > bytes.size() + bytes.size() / 255 + 16)
        FuzzFail("lz4: larger than the format's bound");
    FuzzExpectEqual(RleDecompress(LvglRle(bytes, blockBytes), blockBytes, bytes.size()), bytes,
                    "rle round trip");
    return 0;
}
