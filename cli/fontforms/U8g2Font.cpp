#include "fontforms/U8g2Font.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr std::size_t kGlyphsPerLookup = 100; // a lookup walks at most this many jumps
constexpr unsigned kMostRunBits = 8;          // the decoder reads a run into a byte
constexpr unsigned kLongestGlyph = 255;       // bytes, the one-byte jump

// A glyph's fields as written: an empty box is 0 by 0 at 0, 0, whatever its size says.
struct Fields {
    int width = 0, height = 0, x = 0, y = 0, advance = 0;
};

// A run of zeros, then a run of ones, row after row from the top.
struct RunPair {
    unsigned zeros = 0, ones = 0;
};

struct Glyph {
    const BitmapGlyph* source = nullptr; // the glyph as drawn
    Fields fields;
    std::vector<RunPair> runs;
};

struct Widths {
    unsigned zeros = 1, ones = 1;                        // bits of a run
    unsigned width = 0, height = 0, x = 1, y = 1, d = 1; // bits of the fields
};

// A part of the array with what it is, for the comment above it.
struct Piece {
    std::string what;
    std::vector<std::uint8_t> bytes;
};

unsigned UnsignedBits(unsigned v) {
    unsigned n = 0;
    for (; v != 0; v >>= 1)
        ++n;
    return n;
}

// The decoder takes a signed field of n bits as its value less 2^(n-1): n >= 1.
unsigned SignedBits(int v) {
    return 1 + UnsignedBits(static_cast<unsigned>(v < 0 ? -(v + 1) : v));
}

std::string Over(const BitmapGlyph& g, std::string_view field, long value, std::string_view limit) {
    return GlyphFieldOver(g, "u8g2", field, value, limit);
}

// Bits from each byte's lowest up, as the decoder reads them.
class BitWriter {
public:
    void Put(unsigned value, unsigned count) {
        for (unsigned i = 0; i < count; ++i, ++m_bit) {
            if (m_bit % 8 == 0)
                m_bytes.push_back(0);
            m_bytes.back() |= static_cast<std::uint8_t>((value >> i & 1) << m_bit % 8);
        }
    }
    const std::vector<std::uint8_t>& Bytes() const { return m_bytes; }

private:
    std::vector<std::uint8_t> m_bytes;
    unsigned m_bit = 0;
};

std::vector<RunPair> RunsOf(const BitmapGlyph& g, const Fields& f) {
    std::vector<RunPair> runs;
    RunPair run;
    for (std::size_t p = 0; p < static_cast<std::size_t>(f.width) * f.height; ++p) {
        if (g.levels[p] == 0 && run.ones != 0) {
            runs.push_back(run);
            run = {};
        }
        ++(g.levels[p] == 0 ? run.zeros : run.ones);
    }
    if (run.zeros != 0 || run.ones != 0)
        runs.push_back(run);
    return runs;
}

// The runs as pairs that fit the widths, each after the first led by a bit: 1 repeats the pair
// before, 0 brings a new one; a 0 bit ends them. put(value, bits) takes each field.
template <class Put>
void PutRuns(const std::vector<RunPair>& runs, unsigned zeroBits, unsigned oneBits, Put put) {
    const unsigned mostZeros = (1u << zeroBits) - 1, mostOnes = (1u << oneBits) - 1;
    bool first = true;
    RunPair last;
    const auto pair = [&](unsigned zeros, unsigned ones) {
        if (!first && zeros == last.zeros && ones == last.ones) {
            put(1, 1);
            return;
        }
        if (!first)
            put(0, 1);
        put(zeros, zeroBits);
        put(ones, oneBits);
        first = false;
        last = {zeros, ones};
    };
    for (RunPair run : runs) {
        for (; run.zeros > mostZeros; run.zeros -= mostZeros)
            pair(mostZeros, 0);
        for (; run.ones > mostOnes; run.ones -= mostOnes) {
            pair(run.zeros, mostOnes);
            run.zeros = 0;
        }
        pair(run.zeros, run.ones);
    }
    put(0, 1);
}

unsigned FieldBits(const Widths& w) {
    return w.width + w.height + w.x + w.y + w.d;
}

std::size_t RecordBytes(const Glyph& g, const Widths& w) {
    std::size_t bits = FieldBits(w);
    if (g.fields.width != 0) // the decoder reads no runs of an empty glyph
        PutRuns(g.runs, w.zeros, w.ones, [&](unsigned, unsigned n) { bits += n; });
    return (g.source->code > 0xFF ? 2 : 1) + 1 + (bits + 7) / 8;
}

std::vector<std::uint8_t> Record(const Glyph& g, const Widths& w) {
    BitWriter bits;
    const Fields& f = g.fields;
    bits.Put(static_cast<unsigned>(f.width), w.width);
    bits.Put(static_cast<unsigned>(f.height), w.height);
    bits.Put(static_cast<unsigned>(f.x + (1 << (w.x - 1))), w.x);
    bits.Put(static_cast<unsigned>(f.y + (1 << (w.y - 1))), w.y);
    bits.Put(static_cast<unsigned>(f.advance + (1 << (w.d - 1))), w.d);
    if (f.width != 0)
        PutRuns(g.runs, w.zeros, w.ones, [&](unsigned value, unsigned n) { bits.Put(value, n); });
    std::vector<std::uint8_t> record;
    const char32_t code = g.source->code;
    if (code > 0xFF)
        record.push_back(static_cast<std::uint8_t>(code >> 8));
    record.push_back(static_cast<std::uint8_t>(code & 0xFF));
    record.push_back(static_cast<std::uint8_t>(record.size() + 1 + bits.Bytes().size()));
    record.insert(record.end(), bits.Bytes().begin(), bits.Bytes().end());
    return record;
}

// A glyph's fields, or the first that u8g2 cannot hold.
std::string FieldsOf(const BitmapGlyph& g, Fields& f) {
    if (g.code > 0xFFFF)
        return CharacterName(g.code) + ": u8g2's codes end at U+FFFF";
    const bool empty = g.width == 0 || g.height == 0;
    f.width = empty ? 0 : static_cast<int>(g.width);
    f.height = empty ? 0 : static_cast<int>(g.height);
    f.x = empty ? 0 : g.left;
    f.y = empty ? 0 : g.top - static_cast<int>(g.height);
    f.advance = static_cast<int>(g.Advance());
    if (g.width > 255)
        return Over(g, "glyph width", g.width, "8 bits");
    if (f.height > 127)
        return Over(g, "glyph height", f.height, "127, a signed byte in its decoder");
    if (f.x < -128 || f.x > 127)
        return Over(g, "x offset", f.x, "signed 8 bits");
    if (f.y < -128 || f.y > 127)
        return Over(g, "y offset", f.y, "signed 8 bits");
    if (f.advance > 127)
        return Over(g, "advance", f.advance, "signed 8 bits");
    return {};
}

// The run widths of 1 to 8 bits each that make the glyphs fewest bytes, each glyph at most 255
// (ties: the narrower zeros, then ones); false with the problem when none fit.
bool ChooseRunBits(const std::vector<Glyph>& glyphs, Widths& w, std::string& problem) {
    std::size_t best = SIZE_MAX;
    Widths tried = w;
    for (tried.zeros = 1; tried.zeros <= kMostRunBits; ++tried.zeros)
        for (tried.ones = 1; tried.ones <= kMostRunBits; ++tried.ones) {
            std::size_t total = 0;
            bool fits = true;
            for (std::size_t i = 0; i < glyphs.size() && fits && total < best; ++i) {
                const std::size_t bytes = RecordBytes(glyphs[i], tried);
                fits = bytes <= kLongestGlyph;
                total += bytes;
            }
            if (fits && total < best) {
                best = total;
                w.zeros = tried.zeros;
                w.ones = tried.ones;
            }
        }
    if (best != SIZE_MAX)
        return true;
    // None keeps every glyph within a byte: the longest glyph at the widths that make it shortest.
    std::size_t shortest = SIZE_MAX;
    const Glyph* longest = nullptr;
    for (tried.zeros = 1; tried.zeros <= kMostRunBits; ++tried.zeros)
        for (tried.ones = 1; tried.ones <= kMostRunBits; ++tried.ones) {
            std::size_t most = 0;
            const Glyph* which = nullptr;
            for (const Glyph& g : glyphs) {
                const std::size_t bytes = RecordBytes(g, tried);
                if (bytes > most) {
                    most = bytes;
                    which = &g;
                }
            }
            if (most < shortest) {
                shortest = most;
                longest = which;
            }
        }
    problem = Over(*longest->source, "jump to the next glyph", static_cast<long>(shortest),
                   "one byte (255), with the run widths that make the longest glyph shortest");
    return false;
}

const Glyph* Find(const std::vector<Glyph>& glyphs, char32_t code) {
    for (const Glyph& g : glyphs)
        if (g.source->code == code)
            return &g;
    return nullptr;
}

std::uint8_t Byte(int v) {
    return static_cast<std::uint8_t>(static_cast<unsigned>(v) & 0xFF);
}

void PutWord(std::vector<std::uint8_t>& bytes, std::size_t at, std::size_t value) {
    bytes[at] = static_cast<std::uint8_t>(value >> 8 & 0xFF);
    bytes[at + 1] = static_cast<std::uint8_t>(value & 0xFF);
}

// The font's box over every glyph that has pixels, and the heights u8g2 lines text up by: the
// top of 'A', the bottom of 'g', the top and bottom of '(', each the font's ascender or
// descender where the glyph is not in it. Each a byte, signed where it can be below 0.
std::string HeaderMetrics(const BitmapFont& font, const std::vector<Glyph>& glyphs,
                          std::vector<std::uint8_t>& header) {
    bool any = false;
    int left = 0, right = 0, bottom = 0, top = 0;
    for (const Glyph& g : glyphs) {
        const Fields& f = g.fields;
        if (f.width == 0)
            continue;
        left = any ? std::min(left, f.x) : f.x;
        right = any ? std::max(right, f.x + f.width) : f.x + f.width;
        bottom = any ? std::min(bottom, f.y) : f.y;
        top = any ? std::max(top, f.y + f.height) : f.y + f.height;
        any = true;
        if (right - left > 255)
            return Over(*g.source, "font box width", right - left, "8 bits");
        if (top - bottom > 255)
            return Over(*g.source, "font box height", top - bottom, "8 bits");
    }
    const auto topOf = [&](char32_t code, int otherwise) {
        const Glyph* g = Find(glyphs, code);
        return g && g->fields.height != 0 ? g->fields.y + g->fields.height : otherwise;
    };
    const auto bottomOf = [&](char32_t code, int otherwise) {
        const Glyph* g = Find(glyphs, code);
        return g && g->fields.height != 0 ? g->fields.y : otherwise;
    };
    const int heights[] = {topOf('A', font.ascender), bottomOf('g', font.descender),
                           topOf('(', font.ascender), bottomOf('(', font.descender)};
    const char* names[] = {"ascent of 'A'", "descent of 'g'", "ascent of '('", "descent of '('"};
    for (int i = 0; i < 4; ++i)
        if (heights[i] < -128 || heights[i] > 127)
            return "u8g2's " + std::string(names[i]) + " would be " + std::to_string(heights[i]) +
                   ", over its signed byte";
    header[9] = Byte(right - left);
    header[10] = Byte(top - bottom);
    header[11] = Byte(left);
    header[12] = Byte(bottom);
    for (int i = 0; i < 4; ++i)
        header[13 + i] = Byte(heights[i]);
    return {};
}

// The font as u8g2 reads it, in its parts; empty with the problem when it does not fit.
std::vector<Piece> Encode(const BitmapFont& font, std::string& problem, Widths& w) {
    if (font.glyphs.empty()) {
        problem = "no glyphs: u8g2's font would hold none";
        return {};
    }
    std::vector<Glyph> glyphs;
    for (const BitmapGlyph& g : font.glyphs) {
        Glyph glyph;
        glyph.source = &g;
        problem = FieldsOf(g, glyph.fields);
        if (!problem.empty())
            return {};
        glyph.runs = RunsOf(g, glyph.fields);
        const Fields& f = glyph.fields;
        w.width = std::max(w.width, UnsignedBits(static_cast<unsigned>(f.width)));
        w.height = std::max(w.height, UnsignedBits(static_cast<unsigned>(f.height)));
        w.x = std::max(w.x, SignedBits(f.x));
        w.y = std::max(w.y, SignedBits(f.y));
        w.d = std::max(w.d, SignedBits(f.advance));
        glyphs.push_back(std::move(glyph));
    }
    std::vector<std::uint8_t> header(23, 0);
    problem = HeaderMetrics(font, glyphs, header);
    if (!problem.empty() || !ChooseRunBits(glyphs, w, problem))
        return {};
    // The header's count is a byte that u8g2 finds no glyph by: 255 stands for more.
    header[0] = static_cast<std::uint8_t>(std::min<std::size_t>(glyphs.size(), 255));
    header[1] = 0; // proportional: each glyph its own box
    const unsigned bits[] = {w.zeros, w.ones, w.width, w.height, w.x, w.y, w.d};
    std::copy(std::begin(bits), std::end(bits), header.begin() + 2);

    std::vector<Piece> pieces;
    pieces.push_back({"header", {}});
    // Offsets from the header's end; below U+0100 at most 256 glyphs of 255 bytes: 16 bits hold
    // them.
    std::size_t at = 0, upperA = SIZE_MAX, lowerA = SIZE_MAX;
    std::size_t next = 0;
    for (; next < glyphs.size() && glyphs[next].source->code <= 0xFF; ++next) {
        const char32_t code = glyphs[next].source->code;
        upperA = code >= 'A' ? std::min(upperA, at) : upperA;
        lowerA = code >= 'a' ? std::min(lowerA, at) : lowerA;
        pieces.push_back({CharacterName(code), Record(glyphs[next], w)});
        at += pieces.back().bytes.size();
    }
    PutWord(header, 17, std::min(upperA, at));
    PutWord(header, 19, std::min(lowerA, at));
    pieces.push_back({"end of the codes to U+00FF", {0, 0}});
    PutWord(header, 21, at + 2);
    pieces.front().bytes = header;

    // The lookup table: each entry the jump to its block of glyphs from the block before (the
    // first from the table) and the block's last code; the last entry's code 0xFFFF.
    const std::size_t wide = glyphs.size() - next;
    const std::size_t entries =
        std::max<std::size_t>(1, (wide + kGlyphsPerLookup - 1) / kGlyphsPerLookup);
    std::vector<Piece> blocks;
    std::vector<std::uint8_t> table(entries * 4, 0);
    std::size_t jump = table.size();
    for (std::size_t e = 0; e < entries; ++e) {
        std::size_t blockBytes = 0;
        for (std::size_t k = 0; k < kGlyphsPerLookup && next < glyphs.size(); ++k, ++next) {
            blocks.push_back({CharacterName(glyphs[next].source->code), Record(glyphs[next], w)});
            blockBytes += blocks.back().bytes.size();
        }
        PutWord(table, e * 4, jump);
        PutWord(table, e * 4 + 2, e + 1 == entries ? 0xFFFF : glyphs[next - 1].source->code);
        jump = blockBytes;
    }
    pieces.push_back({"lookup of the codes above U+00FF: (jump, last code) a block of " +
                          std::to_string(kGlyphsPerLookup) + " glyphs",
                      table});
    pieces.insert(pieces.end(), blocks.begin(), blocks.end());
    pieces.push_back({"end of the codes above U+00FF", {0, 0}});
    return pieces;
}

} // namespace

std::string CheckU8g2Font(const BitmapFont& font) {
    std::string problem;
    Widths widths;
    Encode(font, problem, widths);
    return problem;
}

std::string WriteU8g2Font(const BitmapFont& font, const FontTextParts& parts) {
    std::string problem;
    Widths w;
    const std::vector<Piece> pieces = Encode(font, problem, w);
    std::size_t size = 0;
    for (const Piece& p : pieces)
        size += p.bytes.size();
    std::vector<std::string> legend = parts.legend;
    const auto beforeLast = [&] { return legend.empty() ? legend.end() : legend.end() - 1; };
    legend.insert(beforeLast(),
                  "Runs of zeros in " + std::to_string(w.zeros) + " bits, of ones in " +
                      std::to_string(w.ones) +
                      ": of the 64 pairs of 1 to 8 bits, the one that makes the glyphs fewest "
                      "bytes. " +
                      std::to_string(size) + " bytes in all.");
    legend.insert(beforeLast(),
                  "The heights u8g2 lines text up by are the top of 'A', the bottom of 'g' and "
                  "of '(', the font's ascender or descender where one is not chosen." +
                      std::string(font.glyphs.size() > 255
                                      ? " The header's glyph count, a byte, says 255: u8g2 "
                                        "finds no glyph by it."
                                      : ""));
    const std::string& n = parts.name;
    std::string out = LegendComment(kCLanguage, legend);
    out += std::string(kCLanguage.typesInclude) + "\n\n";
    out += "/* The section u8g2.h puts fonts in; without it, flash on AVR as there. */\n";
    out += "#ifndef U8G2_FONT_SECTION\n#if defined(__AVR__)\n";
    out += "#define U8G2_FONT_SECTION(name) __attribute__((section(\".progmem.\" name)))\n";
    out += "#else\n#define U8G2_FONT_SECTION(name)\n#endif\n#endif\n\n";
    out += "/* C's linkage in C++ too, as u8g2.h declares its fonts */\n";
    out += "#ifdef __cplusplus\nextern \"C\"\n#endif\n";
    out += "const uint8_t " + n + "[" + std::to_string(size) + "] U8G2_FONT_SECTION(\"" + n +
           "\") = {\n";
    for (const Piece& p : pieces) {
        out += "    /* " + p.what + " */\n";
        AppendHexLines(p.bytes, out);
    }
    out += "};\n";
    return out;
}

DisplayLine U8g2Line(const BitmapFont& font, std::u32string_view text) {
    DisplayLine line;
    int pen = 0;
    for (char32_t c : text) {
        const long g = GlyphIndex(font, c);
        if (g < 0)
            continue;
        const BitmapGlyph& glyph = font.glyphs[static_cast<std::size_t>(g)];
        if (glyph.width != 0 && glyph.height != 0) // an empty box is written as none
            line.marks.push_back(GlyphMark(glyph, 1, pen));
        pen += static_cast<int>(glyph.Advance());
    }
    line.end = pen;
    return line;
}
