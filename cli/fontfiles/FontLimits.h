#pragma once

#include <cstdint>

// What a font file and its glyphs may be, checked before stb_truetype reads a byte of them.
inline constexpr std::uint64_t kMaxFontFileBytes = std::uint64_t{64} << 20; // 64 MiB
inline constexpr unsigned kMaxFontTables = 256;      // a font's table directory
inline constexpr unsigned kMaxCollectionFaces = 256; // faces of a .ttc/.otc
// A composite glyph's components nest this deep at most (FreeType's limit is alike), and one
// glyph's outline, components included, has at most this many points.
inline constexpr unsigned kMaxComponentDepth = 8;
inline constexpr unsigned kMaxGlyphPoints = 1u << 16;
// --size: pixels an em, 1 to this.
inline constexpr unsigned kMaxFontPixels = 512;
// A rendered glyph's box side, whatever a hostile font's outline says.
inline constexpr unsigned kMaxGlyphSide = 4 * kMaxFontPixels;
// A BDF font's text: its lines (a 2048-pixel row is 512 hex digits; X's own reader takes
// lines of 1024) and its glyphs (GNU Unifont's Basic Multilingual Plane has 57,000).
inline constexpr unsigned kMaxBdfLineBytes = 4096;
inline constexpr unsigned kMaxBdfGlyphs = 1u << 17;
