/*
 * Turns a bitmap font into source text, constants first and then arrays, and lays out a line of
 * text as a renderer of those arrays would. The public writers differ only in the Syntax they pass
 * to Write, which fixes the order of the declarations and leaves their spelling to that table.
 * Kerning pairs name glyphs by their place in font.glyphs, so the rows of the glyph array must
 * keep that order.
 */
#include "fontforms/PlainFont.h"

namespace {

// How a language declares the constants and arrays.
struct Syntax {
    const Language& language;
    std::string (*constant)(const std::string& name, long value);
    // An array of count rows of width numbers of type (8: bytes, 32: signed), its first line;
    // flash: " PROGMEM" or nothing.
    std::string (*array)(const std::string& name, unsigned bits, std::size_t count, unsigned width,
                         const std::string& flash);
    const char* close; // after its last row
    const char* rowOpen;
    const char* rowClose;
};

std::string CDefine(const std::string& name, long value) {
    return "#define " + name + " " + std::to_string(value) + "\n";
}

// A width of 1 makes a flat array, a larger one adds a second dimension: 95 rows of 7 at 32 bits
// open as int32_t NAME[95][7]. Any bits but 8 give the signed type.
std::string CArray(const std::string& name, unsigned bits, std::size_t count, unsigned width,
                   const std::string& flash) {
    const std::string type = bits == 8 ? "uint8_t " : "int32_t ";
    return "static const " + type + name + "[" + std::to_string(count) + "]" +
           (width > 1 ? "[" + std::to_string(width) + "]" : "") + flash + " = {\n";
}

std::string CppConstant(const std::string& name, long value) {
    return "constexpr long " + name + " = " + std::to_string(value) + ";\n";
}

std::string CppArray(const std::string& name, unsigned bits, std::size_t count, unsigned width,
                     const std::string& flash) {
    const std::string type = bits == 8 ? "uint8_t " : "int32_t ";
    return "constexpr " + type + name + "[" + std::to_string(count) + "]" +
           (width > 1 ? "[" + std::to_string(width) + "]" : "") + flash + " = {\n";
}

std::string RustConstant(const std::string& name, long value) {
    return "pub const " + name + ": i32 = " + std::to_string(value) + ";\n";
}

// Rust nests the row type inside the array type, so 95 rows of 7 read [[i32; 7]; 95], the count
// last. The flash text is dropped, as PROGMEM has no meaning there.
std::string RustArray(const std::string& name, unsigned bits, std::size_t count, unsigned width,
                      const std::string&) {
    const std::string type = bits == 8 ? "u8" : "i32";
    const std::string element = width > 1 ? "[" + type + "; " + std::to_string(width) + "]" : type;
    return "pub static " + name + ": [" + element + "; " + std::to_string(count) + "] = [\n";
}

const Syntax kC{kCLanguage, CDefine, CArray, "};\n", "{", "}"};
// C++ shares C's Language, so its legend, include and comments come out as in C; only the
// declarations differ.
const Syntax kCpp{kCLanguage, CppConstant, CppArray, "};\n", "{", "}"};
const Syntax kRust{kRustLanguage, RustConstant, RustArray, "];\n", "[", "]"};

std::string Row(const Syntax& s, std::initializer_list<long> values) {
    std::string row = std::string("    ") + s.rowOpen;
    bool first = true;
    for (long v : values) {
        row += (first ? "" : ", ") + std::to_string(v);
        first = false;
    }
    return row + s.rowClose + ",";
}

std::string Write(const Syntax& s, const BitmapFont& font, const FontTextParts& parts) {
    const std::string& n = parts.name;
    std::string out = LegendComment(s.language, parts.legend);
    if (!s.language.typesInclude.empty())
        out += std::string(s.language.typesInclude) + "\n\n";
    if (parts.progmem)
        out += kProgmemLines;
    const std::string flash = parts.progmem ? " PROGMEM" : "";
    const std::string allow = LowerCaseLine(s.language, n);
    const auto named = [&](const std::string& text) { return allow + text; };
    out += named(s.constant(n + "_SIZE", font.size));
    out += named(s.constant(n + "_BPP", font.bpp));
    out += named(s.constant(n + "_LINE_HEIGHT", font.LineHeight()));
    out += named(s.constant(n + "_BASELINE", -font.descender));
    out += named(s.constant(n + "_GLYPH_COUNT", static_cast<long>(font.glyphs.size())));
    out += named(s.constant(n + "_KERNING_COUNT", static_cast<long>(font.kerning.size()))) + "\n";

    std::vector<std::uint8_t> bitmaps;
    std::vector<std::size_t> offsets;
    for (const BitmapGlyph& g : font.glyphs) {
        // The offset is taken before the glyph's bytes go in, so it is where they start: glyphs of
        // 5, 0 and 7 bytes get 0, 5 and 5.
        offsets.push_back(bitmaps.size());
        const std::vector<std::uint8_t> bytes = PackGlyph(g, font.bpp);
        bitmaps.insert(bitmaps.end(), bytes.begin(), bytes.end());
    }
    // A font of empty glyphs alone would otherwise declare an array of no elements, which standard
    // C and C++ do not allow; the added byte moves no offset.
    if (bitmaps.empty())
        bitmaps.push_back(0);
    out += named(s.array(n + "_BITMAPS", 8, bitmaps.size(), 1, flash));
    AppendHexLines(bitmaps, out);
    out += std::string(s.close) + "\n";

    out += std::string(s.language.legendLine.substr(0, 2) == "//" ? "// " : "/* ") +
           "code, bitmap offset, width, height, left, top, advance (sixteenths)" +
           (s.language.legendLine.substr(0, 2) == "//" ? "\n" : " */\n");
    out += named(s.array(n + "_GLYPHS", 32, font.glyphs.size(), 7, flash));
    for (std::size_t i = 0; i < font.glyphs.size(); ++i) {
        const BitmapGlyph& g = font.glyphs[i];
        // Seven values, in the order the comment written above the array gives and matching the
        // width of 7 passed to s.array: change the three together.
        out += Row(s, {static_cast<long>(g.code), static_cast<long>(offsets[i]),
                       static_cast<long>(g.width), static_cast<long>(g.height), g.left, g.top,
                       static_cast<long>(g.advance16)}) +
               std::string(s.language.commentOpen) + CharacterName(g.code) +
               std::string(s.language.commentClose) + "\n";
    }
    out += std::string(s.close);
    // Without pairs the array is left out, while _KERNING_COUNT is still written, as 0.
    if (!font.kerning.empty()) {
        out += "\n" + named(s.array(n + "_KERNING", 32, font.kerning.size(), 3, flash));
        for (const KerningPair& k : font.kerning)
            out +=
                Row(s, {static_cast<long>(k.left), static_cast<long>(k.right), k.value16}) + "\n";
        out += std::string(s.close);
    }
    return out;
}

} // namespace

std::string CheckPlainFont(const BitmapFont&) {
    return {};
}

std::string WriteCFont(const BitmapFont& font, const FontTextParts& parts) {
    return Write(kC, font, parts);
}

std::string WriteCppFont(const BitmapFont& font, const FontTextParts& parts) {
    return Write(kCpp, font, parts);
}

std::string WriteRustFont(const BitmapFont& font, const FontTextParts& parts) {
    return Write(kRust, font, parts);
}

DisplayLine PlainLine(const BitmapFont& font, std::u32string_view text) {
    DisplayLine line;
    // The fraction stays in the pen, so rounding errors do not add up: with advances of 100
    // sixteenths and no kerning the third glyph is at 200, drawn at pixel 13 (208 / 16), where
    // rounding each advance to 6 would give 12.
    long pen16 = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const long g = GlyphIndex(font, text[i]);
        if (g < 0)
            continue;
        const BitmapGlyph& glyph = font.glyphs[static_cast<std::size_t>(g)];
        // The pair is made with the very next character, not the next one drawn: if the font lacks
        // it, next is negative, as it is at the end of the text.
        const long next = i + 1 < text.size() ? GlyphIndex(font, text[i + 1]) : -1;
        line.marks.push_back(GlyphMark(glyph, font.bpp, FloorShift(pen16 + 8, 4)));
        pen16 += static_cast<long>(glyph.advance16) + PairKerning(font, g, next);
    }
    line.end = FloorShift(pen16 + 8, 4);
    return line;
}
