#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Where the tables stb_truetype reads lie in a font's bytes, each checked to lie inside them
// and to be as long as what is read from it, before stb_truetype is given the bytes. stb's
// own reader trusts every offset; these checks are why it may be given untrusted files.
struct TableSpan {
    std::uint32_t offset = 0, length = 0; // length 0: the table is absent
    bool Present() const { return length != 0; }
};

struct SfntTables {
    std::uint32_t faceOffset = 0; // where the face's table directory begins
    TableSpan cmap, head, hhea, hmtx, maxp, loca, glyf, cff, kern, name, gpos;
    unsigned numGlyphs = 0;
    unsigned unitsPerEm = 0;
    bool longLoca = false;        // loca's entries 32 bits (else 16-bit halves)
    std::uint32_t unicodeMap = 0; // the Unicode cmap subtable, from the file's start
    bool kernUsable = false;      // a first kern subtable stb_truetype reads (horizontal, format 0)
};

// How many faces the bytes hold: 1 for a single font, the count of a collection, 0 when the
// bytes are no font at all.
unsigned CountFaces(std::string_view bytes);

// Finds and checks the tables of face number face; false with error, a phrase ("not a
// TrueType or OpenType font", "its hmtx table is shorter than its glyphs need").
bool FindSfntTables(std::string_view bytes, unsigned face, SfntTables& tables, std::string& error);

// Checks one glyph's outline in glyf (a simple glyph's points and flags inside its bytes, a
// composite's components, nested at most kMaxComponentDepth deep, kMaxGlyphPoints points in
// all); false with error. CFF outlines are checked by their reader's bounds instead.
bool CheckGlyfGlyph(std::string_view bytes, const SfntTables& tables, unsigned glyph,
                    std::string& error);

// A component of a composite glyph in glyf: its glyph, offset in font units and 2.14 matrix
// (xx, yx, xy, yy: x' = xx x + xy y, y' = yx x + yy y; 16384 is 1).
struct GlyfComponent {
    unsigned glyph = 0;
    int dx = 0, dy = 0;
    int xx = 16384, yx = 0, xy = 0, yy = 16384;
};

// The components of a glyph that CheckGlyfGlyph took; empty for a simple or empty glyph, and
// for CFF outlines.
std::vector<GlyfComponent> GlyfComponents(std::string_view bytes, const SfntTables& tables,
                                          unsigned glyph);
