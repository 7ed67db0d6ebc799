#pragma once

#include "fontfiles/SfntTables.h"

#include <cstdint>
#include <string_view>
#include <vector>

// Pair kerning from a GPOS table: the lookups of its 'kern' features (of any script), pair
// adjustments (lookup type 2, also inside extension lookups, type 9) of both formats (glyph
// pairs, classes), the first value's advance. Every read is checked against the table: a
// broken part kerns nothing, never reads outside it.
class GposKerning {
public:
    GposKerning() = default;
    GposKerning(std::string_view bytes, TableSpan gpos);

    bool Empty() const { return m_lookups.empty(); }
    // Whether a pair subtable covers the glyph on the left: else it kerns with nothing.
    bool KernsFrom(unsigned left) const;
    // The kerning of a pair in font units: in each lookup the first subtable that takes the
    // pair gives its value; the lookups' values add.
    int Kerning(unsigned left, unsigned right) const;

private:
    std::string_view m_table;                          // the GPOS table's bytes
    std::vector<std::vector<std::uint32_t>> m_lookups; // each lookup's pair subtables
};
