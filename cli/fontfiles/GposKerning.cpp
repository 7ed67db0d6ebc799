/*
 * Turns a GPOS table into a short list of pair subtables once, then answers kerning queries
 * straight from the table's bytes. The constructor walks the feature list to the wanted lookups
 * and keeps the offsets of their pair subtables, grouped by lookup. KernsFrom and Kerning go over
 * those groups, and PairValue decodes one subtable through a Reader, whose coverage and class
 * searches work on the raw bytes. The object holds a view, not a copy, so the font's bytes must
 * outlive it and stay where they are. A read outside the table ends the step at hand, so damage
 * shows up as missing kerning, not as an error.
 */
#include "fontfiles/GposKerning.h"

#include <algorithm>

namespace {

// Bounds on what one table can make every later query walk: lookups kept, and subtable entries
// visited over all lookups together.
constexpr unsigned kMaxLookups = 1024, kMaxSubtables = 4096;

// Reads of the table that say whether they were inside it.
struct Reader {
    std::string_view t;

    // Offsets are 64 bits wide so that sums of a table's 16 and 32-bit offsets cannot wrap round
    // and pass the bounds test.
    bool U16(std::uint64_t at, unsigned& v) const {
        if (at + 2 > t.size())
            return false;
        v = static_cast<unsigned char>(t[at]) << 8 | static_cast<unsigned char>(t[at + 1]);
        return true;
    }
    bool U32(std::uint64_t at, std::uint64_t& v) const {
        unsigned high = 0, low = 0;
        if (!U16(at, high) || !U16(at + 2, low))
            return false;
        v = std::uint64_t{high} << 16 | low;
        return true;
    }
    // The coverage index of a glyph, or -1, by binary search (glyphs and ranges are sorted).
    long Coverage(std::uint64_t at, unsigned glyph) const {
        unsigned format = 0, count = 0;
        if (!U16(at, format) || !U16(at + 2, count) || (format != 1 && format != 2))
            return -1;
        unsigned low = 0, high = count;
        while (low < high) {
            const unsigned mid = low + (high - low) / 2;
            unsigned first = 0, last = 0, index = 0;
            // Entries follow a 4-byte header: 2 bytes each for a glyph list (format 1), 6 for a
            // range of first, last and start index (format 2). A range of glyphs 40 to 49 with
            // start index 7 gives glyph 42 the index 7 + 2 = 9.
            const std::uint64_t r = at + 4 + (format == 1 ? 2 : 6) * std::uint64_t{mid};
            if (!U16(r, first) || (format == 2 && (!U16(r + 2, last) || !U16(r + 4, index))))
                return -1;
            if (format == 1)
                last = first;
            if (glyph < first)
                high = mid;
            else if (glyph > last)
                low = mid + 1;
            else
                return format == 1 ? static_cast<long>(mid)
                                   : static_cast<long>(index) + (glyph - first);
        }
        return -1;
    }
    // The class of a glyph (0 when none gives it one).
    unsigned Class(std::uint64_t at, unsigned glyph) const {
        unsigned format = 0, a = 0, b = 0;
        // In format 2 the ranges begin at at + 4, so b is then only part of the first range and
        // goes unused. With no ranges a failed read there gives class 0, as the search would.
        if (!U16(at, format) || !U16(at + 2, a) || !U16(at + 4, b))
            return 0;
        if (format == 1) { // start glyph a, count b
            unsigned c = 0;
            // glyph >= a is tested first, as the unsigned difference would wrap for a smaller
            // glyph.
            return glyph >= a && glyph - a < b && U16(at + 6 + 2 * std::uint64_t{glyph - a}, c) ? c
                                                                                                : 0;
        }
        if (format != 2)
            return 0;
        unsigned low = 0, high = a; // a ranges, sorted
        while (low < high) {
            const unsigned mid = low + (high - low) / 2;
            unsigned first = 0, last = 0, c = 0;
            const std::uint64_t r = at + 4 + 6 * std::uint64_t{mid};
            if (!U16(r, first) || !U16(r + 2, last) || !U16(r + 4, c))
                return 0;
            if (glyph < first)
                high = mid;
            else if (glyph > last)
                low = mid + 1;
            else
                return c;
        }
        return 0;
    }
};

// The length of a value record: 2 bytes for each bit set in the format's low byte. Each round
// clears the lowest set bit, so format 5 takes two rounds and gives 4 bytes.
unsigned RecordBytes(unsigned format) {
    unsigned bits = 0;
    for (unsigned f = format & 0xFF; f; f &= f - 1)
        ++bits;
    return 2 * bits;
}

// Where XAdvance lies in a value record, or -1 when the record has none.
int XAdvanceAt(unsigned format) {
    // Fields are stored in bit order and absent ones take no room, so only bits 1 and 2 can lie
    // before the advance (bit 4): format 4 gives 0, format 5 gives 2, format 7 gives 4.
    if (!(format & 4))
        return -1;
    return 2 * (((format & 1) ? 1 : 0) + ((format & 2) ? 1 : 0));
}

std::int16_t Signed(unsigned v) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(v));
}

// The value a pair subtable at at gives the pair; false when it does not take the pair.
bool PairValue(const Reader& r, std::uint64_t at, unsigned left, unsigned right, int& value) {
    unsigned format = 0, coverage = 0, format1 = 0, format2 = 0;
    if (!r.U16(at, format) || !r.U16(at + 2, coverage) || !r.U16(at + 4, format1) ||
        !r.U16(at + 6, format2))
        return false;
    // The coverage offset counts from the subtable's start, as do the set and class offsets below.
    const long index = r.Coverage(at + coverage, left);
    if (index < 0)
        return false;
    const unsigned size1 = RecordBytes(format1), size2 = RecordBytes(format2);
    const int x = XAdvanceAt(format1);
    if (format == 1) {
        unsigned sets = 0, setOffset = 0, count = 0;
        if (!r.U16(at + 8, sets) || static_cast<unsigned long>(index) >= sets ||
            !r.U16(at + 10 + 2 * std::uint64_t(index), setOffset) || !r.U16(at + setOffset, count))
            return false;
        // A record is the second glyph followed by both value records. The second value is not
        // used, but its size is needed to step to the next record.
        const std::uint64_t records = at + setOffset + 2, size = 2 + size1 + size2;
        for (unsigned i = 0; i < count; ++i) {
            unsigned second = 0, v = 0;
            if (!r.U16(records + i * size, second))
                return false;
            if (second != right)
                continue;
            // A listed pair whose record has no advance is still taken, with 0, which keeps later
            // subtables of the lookup from being asked.
            value = x >= 0 && r.U16(records + i * size + 2 + x, v) ? Signed(v) : 0;
            return true;
        }
        return false;
    }
    if (format != 2)
        return false;
    unsigned def1 = 0, def2 = 0, count1 = 0, count2 = 0, v = 0;
    if (!r.U16(at + 8, def1) || !r.U16(at + 10, def2) || !r.U16(at + 12, count1) ||
        !r.U16(at + 14, count2))
        return false;
    const unsigned c1 = r.Class(at + def1, left), c2 = r.Class(at + def2, right);
    if (c1 >= count1 || c2 >= count2)
        return false;
    // The values form a matrix, a row for each left class. With c1 = 2, c2 = 3, count2 = 5, size1
    // = 2 and size2 = 0 the record is number 13, at at + 16 + 26.
    const std::uint64_t record =
        at + 16 + (std::uint64_t{c1} * count2 + c2) * (std::uint64_t{size1} + size2);
    value = x >= 0 && r.U16(record + x, v) ? Signed(v) : 0;
    return true;
}

} // namespace

GposKerning::GposKerning(std::string_view bytes, TableSpan gpos) {
    if (!gpos.Present())
        return;
    // gpos must already be known to lie inside bytes, as FindSfntTables ensures. Offsets from here
    // on count from the table's start.
    m_table = bytes.substr(gpos.offset, gpos.length);
    const Reader r{m_table};
    unsigned major = 0, features = 0, lookups = 0, featureCount = 0, lookupCount = 0;
    if (!r.U16(0, major) || major != 1 || !r.U16(6, features) || !r.U16(8, lookups) ||
        !r.U16(features, featureCount) || !r.U16(lookups, lookupCount))
        return;
    std::vector<unsigned> wanted;
    for (unsigned i = 0; i < featureCount; ++i) {
        const std::uint64_t record = features + 2 + 6 * std::uint64_t{i};
        unsigned offset = 0, count = 0;
        if (record + 6 > m_table.size() || m_table.substr(record, 4) != "kern" ||
            !r.U16(record + 4, offset) || !r.U16(features + offset + 2, count))
            continue;
        for (unsigned k = 0; k < count; ++k) {
            unsigned index = 0;
            if (r.U16(features + offset + 4 + 2 * std::uint64_t{k}, index) && index < lookupCount)
                wanted.push_back(index);
        }
    }
    // Several features may name the same lookup, and Kerning adds the lookups up, so a duplicate
    // would count twice: 3, 1, 3 becomes 1, 3.
    std::sort(wanted.begin(), wanted.end());
    wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
    std::size_t subtables = 0;
    for (unsigned index : wanted) {
        unsigned offset = 0, type = 0, count = 0;
        if (m_lookups.size() >= kMaxLookups ||
            !r.U16(lookups + 2 + 2 * std::uint64_t{index}, offset))
            break;
        const std::uint64_t lookup = lookups + offset;
        if (!r.U16(lookup, type) || !r.U16(lookup + 4, count) || (type != 2 && type != 9))
            continue;
        std::vector<std::uint32_t> pairs;
        // The count runs on across lookups and includes skipped entries, so it limits the work
        // done and not just the subtables kept.
        for (unsigned k = 0; k < count && subtables < kMaxSubtables; ++k, ++subtables) {
            unsigned sub = 0;
            if (!r.U16(lookup + 6 + 2 * std::uint64_t{k}, sub))
                break;
            std::uint64_t at = lookup + sub;
            if (type == 9) { // an extension: format 1, the type it holds, a 32-bit offset
                unsigned format = 0, inner = 0;
                std::uint64_t far = 0;
                if (!r.U16(at, format) || format != 1 || !r.U16(at + 2, inner) || inner != 2 ||
                    !r.U32(at + 4, far))
                    continue;
                // The 32-bit offset counts from the extension subtable itself, not from the
                // lookup.
                at += far;
            }
            if (at < m_table.size())
                pairs.push_back(static_cast<std::uint32_t>(at));
        }
        if (!pairs.empty())
            m_lookups.push_back(std::move(pairs));
    }
}

// Looks at coverage alone, so true may still go with a kerning of 0 for each right glyph tried.
bool GposKerning::KernsFrom(unsigned left) const {
    const Reader r{m_table};
    for (const std::vector<std::uint32_t>& lookup : m_lookups)
        for (std::uint32_t at : lookup) {
            unsigned coverage = 0;
            if (r.U16(at + 2, coverage) && r.Coverage(at + coverage, left) >= 0)
                return true;
        }
    return false;
}

int GposKerning::Kerning(unsigned left, unsigned right) const {
    const Reader r{m_table};
    int total = 0;
    for (const std::vector<std::uint32_t>& lookup : m_lookups)
        for (std::uint32_t at : lookup) {
            int value = 0;
            if (PairValue(r, at, left, right, value)) {
                total += value;
                // The first subtable to take the pair settles this lookup, even with a value of 0;
                // the next lookup is still asked.
                break;
            }
        }
    return total;
}
