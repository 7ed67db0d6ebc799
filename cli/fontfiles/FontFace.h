#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A glyph drawn at a size: its coverage, and where its box lies from the pen on the baseline.
struct GlyphImage {
    unsigned width = 0, height = 0;
    int left = 0; // the box's left edge, pixels right of the pen
    int top = 0;  // the box's top edge, pixels above the baseline
    std::vector<std::uint8_t>
        coverage; // width x height, 0 (none) to 255 (inside), rows from the top
};

struct BdfFont;

// One face of a TrueType or OpenType file (TrueType or CFF outlines), read with stb_truetype
// after SfntTables has checked what it reads. Glyphs are drawn unhinted: the outline scaled,
// its area coverage a pixel, as FreeType's unhinted rendering draws them.
// Or, when the file begins as one does, a BDF bitmap font (BdfFont): its units are its pixels
// (units per em: its pixel size), it is drawn at that size only, a set pixel fully covered.
class FontFace {
public:
    FontFace();
    ~FontFace();
    FontFace(FontFace&&) noexcept;
    FontFace& operator=(FontFace&&) noexcept;

    // Opens face (0 for a single font) of bytes, which the face keeps; false with error, a
    // phrase that says what is wrong ("line N: what" in a BDF font).
    bool Open(std::string bytes, unsigned face, std::string& error);

    // The glyph of a character, 0 when the font has none.
    unsigned GlyphOf(char32_t character) const;
    unsigned UnitsPerEm() const;
    // hhea's ascender (up), descender (down, negative) and line gap, in font units.
    void VerticalMetrics(int& ascender, int& descender, int& lineGap) const;
    int Advance(unsigned glyph) const; // font units
    // The kerning of a pair in font units (0: none): from the kern table, as FreeType's
    // FT_Get_Kerning, or in a font without one from GPOS's 'kern' pair adjustments.
    int Kerning(unsigned left, unsigned right) const;
    bool HasKerning() const;
    // Whether the glyph on the left of a pair can be kerned at all.
    bool KernsFrom(unsigned left) const;
    // Draws a glyph at pixelsPerEm (FreeType's set_pixel_sizes), moved right by shift64 64ths of
    // a pixel (a pen between pixels; a bitmap font's pixels are not moved); false with error for
    // an outline that is broken or whose box exceeds kMaxGlyphSide, or a bitmap font at another
    // size than its own.
    bool Render(unsigned glyph, unsigned pixelsPerEm, GlyphImage& image, std::string& error,
                int shift64 = 0) const;

    const char* Outlines() const; // "TrueType" or "CFF"; "" for a bitmap font
    // A bitmap font's pixel size, the only size it is drawn at; 0 for outlines.
    unsigned BitmapSize() const;
    const std::string& Family() const;
    const std::string& Version() const;

    struct Face;

private:
    bool OpenBitmap(const std::string& bytes, unsigned face, std::string& error);
    bool RenderBitmap(unsigned glyph, unsigned pixelsPerEm, GlyphImage& image,
                      std::string& error) const;

    std::unique_ptr<Face> m_face;      // outlines
    std::unique_ptr<BdfFont> m_bitmap; // or a bitmap font
};

// FreeType's fixed-point product of a 16.16 value and an integer, rounded half away from zero.
std::int64_t MulFix(std::int64_t a, std::int64_t b);

// FreeType's 16.16 scale of set_pixel_sizes: 26.6 pixels a font unit.
std::int64_t ScaleOf(unsigned pixelsPerEm, unsigned unitsPerEm);

// Reads the file (refused over kMaxFontFileBytes before it is read) and opens its face; false
// with error "PATH: what is wrong".
bool ReadFontFile(const std::string& path, unsigned face, FontFace& font, std::string& error);
