/*
 * Packs the input in one pass, block by block: a run long enough to save a byte is written as a
 * repeat, and whatever lies between such runs is gathered and written as literals. blockBytes must
 * not be zero, as the input's size is divided by it.
 */
#include "compress/LvglRle.h"

#include <algorithm>

namespace {

constexpr std::size_t kMaxRun = 127;

// Blocks as they are, in runs of at most 127.
void AppendLiterals(std::string_view blocks, std::size_t blockBytes, std::string& out) {
    while (!blocks.empty()) {
        // More than 127 would spill into the top bit, which marks literals.
        const std::size_t count = std::min(blocks.size() / blockBytes, kMaxRun);
        out += static_cast<char>(0x80 | count);
        out += blocks.substr(0, count * blockBytes);
        blocks.remove_prefix(count * blockBytes);
    }
}

} // namespace

std::string LvglRle(std::string_view input, unsigned blockBytes) {
    const std::size_t block = blockBytes, blocks = input.size() / block;
    const auto blockAt = [&](std::size_t i) { return input.substr(i * block, block); };
    std::string out;
    std::size_t literalsFrom = 0, at = 0;
    while (at < blocks) {
        std::size_t run = 1;
        while (at + run < blocks && run < kMaxRun && blockAt(at + run) == blockAt(at))
            ++run;
        // A repeat costs the control byte and one block: worth it once it saves a byte.
        if (run * block > block + 1) {
            // The waiting literals go out first, to keep the input's order. With 1-byte blocks a
            // run needs 3, with 2-byte blocks 2 is enough (4 > 3).
            AppendLiterals(input.substr(literalsFrom * block, (at - literalsFrom) * block), block,
                           out);
            out += static_cast<char>(run);
            out += blockAt(at);
            literalsFrom = at + run;
        }
        // A run too short to pay stays among the literals, as literalsFrom has not moved.
        at += run;
    }
    AppendLiterals(input.substr(literalsFrom * block, (blocks - literalsFrom) * block), block, out);
    const std::string_view tail = input.substr(blocks * block);
    if (!tail.empty()) {
        out += static_cast<char>(0x81);
        out += tail;
        out.append(block - tail.size(), '\0');
    }
    return out;
}
