/*
 * Builds LVGL's binary font file in memory as a string of little-endian tables. WriteLvglBinFont
 * first finds one set of field widths for the whole font, packs each glyph with them, and only
 * then writes the head, which carries those widths and the offset size that the finished glyph
 * data decides. Character maps, kerning scale, classes and glyph id width come from the helpers
 * the C writer uses too, so both forms agree. The Put helpers keep only the low bytes or bits of a
 * value, so a font is to pass CheckLvglBinFont before it is written.
 */
#include "fontforms/LvglBinFont.h"

#include "fontforms/LvglCharacterMaps.h"
#include "fontforms/LvglFont.h"

#include <algorithm>

namespace {

// Lowest byte first: 0x1234 in 2 bytes goes out as 34 12. A negative number cast to unsigned keeps
// its two's complement low bytes, so -3 in one byte is FD.
void Put(std::string& out, std::uint32_t value, unsigned bytes) {
    for (unsigned i = 0; i < bytes; ++i)
        out += static_cast<char>(value >> (8 * i) & 0xFF);
}

void PadTo4(std::string& out) {
    while (out.size() % 4 != 0)
        out += '\0';
}

// A table: its length with the 8 bytes of length and tag, the tag, the body.
std::string FontTable(const char* tag, const std::string& body) {
    std::string out;
    Put(out, static_cast<std::uint32_t>(body.size() + 8), 4);
    out += tag;
    return out + body;
}

// Bits from the top of each byte, as LVGL's loader reads them.
class BitRun {
public:
    void Put(std::uint32_t value, unsigned bits) {
        // A zero byte is added whenever the run stands at a byte's start, so only the ones need
        // setting. 5 in 3 bits on an empty run gives 101, the byte A0, and the next field goes on
        // at the fourth bit.
        for (unsigned b = bits; b-- > 0;) {
            if (m_bit % 8 == 0)
                m_bytes += '\0';
            if (value >> b & 1)
                m_bytes.back() = static_cast<char>(m_bytes.back() | 0x80 >> (m_bit % 8));
            ++m_bit;
        }
    }
    const std::string& Bytes() const { return m_bytes; }

private:
    std::string m_bytes;
    std::size_t m_bit = 0;
};

unsigned UnsignedBits(long most) {
    unsigned bits = 1;
    while ((1L << bits) <= most)
        ++bits;
    return bits;
}

unsigned SignedBits(long least, long most) {
    unsigned bits = 1;
    // n bits hold -2^(n-1) to 2^(n-1) - 1, so a range of -3 to 4 takes 4 bits: 3 bits stop at 3.
    while (least < -(1L << (bits - 1)) || most > (1L << (bits - 1)) - 1)
        ++bits;
    return bits;
}

int Bottom(const BitmapGlyph& g) {
    return g.top - static_cast<int>(g.height);
}

struct Widths {
    unsigned advance = 1, xy = 1, wh = 1;
};

Widths WidthsOf(const BitmapFont& font) {
    long advance = 0, size = 0, least = 0, most = 0;
    for (const BitmapGlyph& g : font.glyphs) {
        advance = std::max<long>(advance, g.advance16);
        size = std::max<long>(size, std::max(g.width, g.height));
        least = std::min<long>(least, std::min(g.left, Bottom(g)));
        most = std::max<long>(most, std::max(g.left, Bottom(g)));
    }
    Widths w{UnsignedBits(advance), SignedBits(least, most), UnsignedBits(size)};
    // An advance of 8 bits with xy 4 and wh 5 makes 8 + 8 + 10 = 26 bits, so the advance grows to
    // 14 and the fields fill 4 bytes. GlyphRecord relies on this when it appends the levels as
    // whole bytes.
    while ((w.advance + 2 * w.xy + 2 * w.wh) % 8 != 0)
        ++w.advance;
    return w;
}

std::string GlyphRecord(const BitmapGlyph& g, unsigned bpp, const Widths& w) {
    BitRun bits;
    const auto signedField = [&](int v) {
        // The mask cuts the sign extension down to the field: -2 in 4 bits is 1110.
        bits.Put(static_cast<std::uint32_t>(v) & ((1u << w.xy) - 1), w.xy);
    };
    bits.Put(g.advance16, w.advance);
    signedField(g.left);
    signedField(Bottom(g));
    bits.Put(g.width, w.wh);
    bits.Put(g.height, w.wh);
    const std::vector<std::uint8_t> levels = PackGlyph(g, bpp);
    return bits.Bytes() + std::string(levels.begin(), levels.end());
}

std::string HeadBody(const BitmapFont& font, const Widths& w, bool longOffsets) {
    // Both start at 0, so the baseline is within the range even when every box lies above or below
    // it.
    int low = 0, high = 0;
    for (const BitmapGlyph& g : font.glyphs) {
        low = std::min(low, Bottom(g));
        high = std::max(high, g.top);
    }
    const auto u16 = [](int v) { return static_cast<std::uint32_t>(v) & 0xFFFF; };
    std::string out;
    Put(out, 1, 4);                            // version
    Put(out, font.kerning.empty() ? 3 : 4, 2); // tables after this one
    Put(out, font.size, 2);                    // font size
    Put(out, u16(font.ascender), 2);           // ascent
    Put(out, u16(font.descender), 2);          // descent
    Put(out, u16(font.ascender), 2);           // typo ascent
    Put(out, u16(font.descender), 2);          // typo descent
    Put(out, 0, 2);                            // typo line gap
    Put(out, u16(low), 2);                     // min y
    Put(out, u16(high), 2);                    // max y
    Put(out, 0, 2);                            // default advance
    Put(out, font.kerning.empty() ? 0 : LvglKernScale(font), 2);
    Put(out, longOffsets ? 1 : 0, 1);            // loca's offsets
    Put(out, LvglWideGlyphIds(font) ? 1 : 0, 1); // glyph ids
    Put(out, 1, 1);                              // advances in sixteenths
    Put(out, font.bpp, 1);
    Put(out, w.xy, 1);
    Put(out, w.wh, 1);
    Put(out, w.advance, 1);
    Put(out, 0, 1); // compression: none
    Put(out, 0, 1); // subpixels: none
    Put(out, 0, 1); // padding
    Put(out, 0, 2); // underline position
    Put(out, 0, 2); // underline thickness
    return out;
}

std::string CmapBody(const BitmapFont& font) {
    const std::vector<LvglCmap> maps = LvglCmapsOf(font);
    std::string headers, data;
    // List offsets count from the table's start: 8 bytes of length and tag, 4 of map count, 16 a
    // header. With two maps the first list is at 8 + 4 + 32 = 44.
    const std::size_t dataStart = 8 + 4 + 16 * maps.size();
    for (const LvglCmap& m : maps) {
        const char32_t start = font.glyphs[m.first].code;
        const char32_t last = font.glyphs[m.first + m.count - 1].code;
        Put(headers, m.sparse ? static_cast<std::uint32_t>(dataStart + data.size()) : 0, 4);
        Put(headers, start, 4);
        Put(headers, last - start + 1, 2);
        Put(headers, static_cast<std::uint32_t>(m.first + 1), 2);
        Put(headers, m.sparse ? static_cast<std::uint32_t>(m.count) : 0, 2);
        Put(headers, m.sparse ? 3 : 2, 1); // SPARSE_TINY, FORMAT0_TINY
        Put(headers, 0, 1);
        if (m.sparse) {
            for (std::size_t k = 0; k < m.count; ++k)
                Put(data, font.glyphs[m.first + k].code - start, 2);
            // dataStart is a multiple of 4, so padding each list here puts the next one on a
            // multiple of 4 too.
            PadTo4(data);
        }
    }
    std::string out;
    Put(out, static_cast<std::uint32_t>(maps.size()), 4);
    return out + headers + data;
}

std::string KernBody(const BitmapFont& font, KerningLayout layout) {
    const unsigned scale = LvglKernScale(font);
    std::string out;
    if (layout == KerningLayout::Pairs) {
        Put(out, 0, 4); // format 0, 3 bytes of padding
        Put(out, static_cast<std::uint32_t>(font.kerning.size()), 4);
        const unsigned idBytes = LvglWideGlyphIds(font) ? 2 : 1;
        // All ids come first, then all values in the same order. Nothing here sorts the pairs, so
        // font.kerning must already be in order.
        for (const KerningPair& p : font.kerning) {
            Put(out, p.left + 1, idBytes);
            Put(out, p.right + 1, idBytes);
        }
        for (const KerningPair& p : font.kerning)
            Put(out, static_cast<std::uint32_t>(LvglKernValue(p.value16, scale)), 1);
        return out;
    }
    const LvglKernClasses c = LvglKernClassesOf(font);
    Put(out, 3, 4); // format 3, 3 bytes of padding
    // One length serves both mappings, as each has an entry for every glyph id. The class counts
    // go out in one byte, which is why ChooseLvglKerning holds them to 255.
    Put(out, static_cast<std::uint32_t>(c.left.size()), 2);
    Put(out, c.leftCount, 1);
    Put(out, c.rightCount, 1);
    for (unsigned k : c.left)
        Put(out, k, 1);
    for (unsigned k : c.right)
        Put(out, k, 1);
    for (int v : c.values)
        Put(out, static_cast<std::uint32_t>(v), 1);
    return out;
}

} // namespace

std::string CheckLvglBinFont(const BitmapFont& font) {
    const std::string problem = CheckLvglFont(font);
    if (!problem.empty())
        return problem;
    if (font.ascender < 0 || font.ascender > 0xFFFF)
        return "LVGL's ascent would be " + std::to_string(font.ascender) +
               ", over its unsigned 16 bits";
    if (font.descender < -0x8000)
        return "LVGL's descent would be " + std::to_string(font.descender) +
               ", over its signed 16 bits";
    return {};
}

std::string WriteLvglBinFont(const BitmapFont& font, const FontTextParts& parts) {
    const Widths w = WidthsOf(font);
    std::string glyf;
    std::vector<std::uint32_t> offsets;
    const std::string none = GlyphRecord(BitmapGlyph(), font.bpp, w);
    // Offsets include the table's 8 bytes of length and tag, so glyph 0 is at 8; if its record
    // takes 4 bytes, the first real glyph is at 12.
    offsets.push_back(8);
    glyf += none;
    for (const BitmapGlyph& g : font.glyphs) {
        offsets.push_back(static_cast<std::uint32_t>(8 + glyf.size()));
        glyf += GlyphRecord(g, font.bpp, w);
    }
    // Offsets only grow, so the last one decides the size for all of them.
    const bool longOffsets = offsets.back() > 0xFFFF;
    std::string loca;
    Put(loca, static_cast<std::uint32_t>(offsets.size()), 4);
    for (std::uint32_t offset : offsets)
        Put(loca, offset, longOffsets ? 4 : 2);
    PadTo4(loca);

    std::string out = FontTable("head", HeadBody(font, w, longOffsets));
    out += FontTable("cmap", CmapBody(font));
    out += FontTable("loca", loca);
    out += FontTable("glyf", glyf);
    if (!font.kerning.empty())
        out += FontTable("kern", KernBody(font, parts.kerning));
    return out;
}
