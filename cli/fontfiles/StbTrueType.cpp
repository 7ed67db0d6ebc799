// stb_truetype's code, compiled once (libstb-dev ships it as a header), and the checks of a CFF
// table that use its own readers.
#define STB_TRUETYPE_IMPLEMENTATION
#include "fontfiles/StbTrueTypeConfig.h"

namespace {

// An INDEX at at: its count, offset size and offsets inside length; end past its data.
bool CffIndex(const unsigned char* d, std::uint64_t length, std::uint64_t at, std::uint64_t& end) {
    // Positions are 64 bits wide so that a sum of two 32-bit values from the font, as for the
    // private subroutines below, cannot wrap round and pass as a small one.
    if (at + 2 > length)
        return false;
    const unsigned count = d[at] << 8 | d[at + 1];
    if (count == 0) {
        end = at + 2;
        return true;
    }
    if (at + 3 > length)
        return false;
    const unsigned size = d[at + 2];
    // Offsets count from the byte before the data, so data is the place of the offset array's last
    // byte. With at 10, count 2 and size 1, the offsets lie at 13 to 15, data is 15, and a last
    // offset of 5 gives end 20.
    const std::uint64_t offsets = at + 3, data = offsets + (std::uint64_t{count} + 1) * size - 1;
    if (size < 1 || size > 4 || data + 1 > length)
        return false;
    // Starting at 1 refuses a zero offset; equal neighbours pass, as an empty entry.
    std::uint64_t previous = 1;
    for (unsigned i = 0; i <= count; ++i) {
        std::uint64_t offset = 0;
        for (unsigned k = 0; k < size; ++k)
            offset = offset << 8 | d[offsets + std::uint64_t{i} * size + k];
        if (offset < previous || data + offset > length)
            return false;
        previous = offset;
    }
    end = data + previous;
    return true;
}

} // namespace

bool CheckCffBounds(const unsigned char* cff, std::uint32_t length, const char*& error) {
    // Set first, so that each bare return false below reports it; two refusals replace it and
    // success clears it.
    error = "its CFF table points outside itself";
    std::uint64_t at = 0, end = 0;
    if (length < 4 || cff[2] > length)
        return false;
    at = cff[2];
    std::uint64_t topAt = 0;
    for (int index = 0; index < 4; ++index, at = end) { // name, top dict, string, global subrs
        if (index == 1)
            topAt = at;
        if (!CffIndex(cff, length, at, end))
            return false;
    }
    stbtt__buf whole = stbtt__new_buf(cff, length);
    stbtt__buf_seek(&whole, static_cast<int>(topAt));
    stbtt__buf topIndex = stbtt__cff_get_index(&whole);
    if (stbtt__buf_get16(&topIndex) == 0) {
        error = "its CFF table has no top dict";
        return false;
    }
    stbtt__buf_seek(&topIndex, 0);
    stbtt__buf top = stbtt__cff_index_get(topIndex, 0);
    // A key the dict lacks leaves its variable untouched, so these are the defaults: type 2, and 0
    // for a structure that is absent. priv receives the size, then the offset.
    stbtt_uint32 charstrings = 0, type = 2, fdArray = 0, fdSelect = 0, priv[2] = {0, 0};
    stbtt__dict_get_ints(&top, 17, 1, &charstrings);
    stbtt__dict_get_ints(&top, 0x100 | 6, 1, &type);
    stbtt__dict_get_ints(&top, 0x100 | 36, 1, &fdArray);
    stbtt__dict_get_ints(&top, 0x100 | 37, 1, &fdSelect);
    stbtt__dict_get_ints(&top, 18, 2, priv);
    if (type != 2 || charstrings == 0) {
        error = "its CFF outlines are not Type 2 charstrings";
        return false;
    }
    if (!CffIndex(cff, length, charstrings, end))
        return false;
    if (fdArray != 0 &&
        (fdSelect == 0 || fdSelect >= length || !CffIndex(cff, length, fdArray, end)))
        return false;
    if (priv[0] != 0 && priv[1] != 0) {
        if (std::uint64_t{priv[1]} + priv[0] > length)
            return false;
        stbtt__buf dict = stbtt__new_buf(cff + priv[1], static_cast<int>(priv[0]));
        stbtt_uint32 subrs = 0;
        stbtt__dict_get_ints(&dict, 19, 1, &subrs);
        // The subroutines' offset counts from the private dict's start, not the table's.
        if (subrs != 0 && !CffIndex(cff, length, std::uint64_t{priv[1]} + subrs, end))
            return false;
    }
    error = nullptr;
    return true;
}

void BoundCff(stbtt_fontinfo& info, std::uint32_t length) {
    if (info.cff.size == 0)
        return;
    info.cff.size = static_cast<int>(length);
    if (info.fdselect.size != 0) {
        // fdselect runs from its start to the table's assumed end, so its size is worked out
        // again: a start of 900 in a table of 1000 leaves 100. CheckCffBounds has to pass first,
        // since it refuses a start at or past length, which would wrap here.
        const auto start = static_cast<std::uint32_t>(info.fdselect.data - info.cff.data);
        info.fdselect.size = static_cast<int>(length - start);
    }
}
