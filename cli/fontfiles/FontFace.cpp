/*
 * Puts one interface over two kinds of font: TrueType or CFF outlines read through stb_truetype,
 * and BDF bitmaps. Open checks the bytes and fills either m_face or m_bitmap; the queries look at
 * m_bitmap first and otherwise use m_face, so they need an Open that succeeded. Render scales an
 * outline to 64ths of a pixel with ScaledShape, fits a box of whole pixels around it and lets
 * stb_truetype fill in the coverage, while a bitmap font's bits are copied across. ReadFontFile
 * does the same as Open from a path.
 */
#include "fontfiles/FontFace.h"

#include "files/BoundedFile.h"
#include "fontfiles/BdfFont.h"
#include "fontfiles/FontLimits.h"
#include "fontfiles/GposKerning.h"
#include "fontfiles/SfntTables.h"
#include "fontfiles/StbTrueTypeConfig.h"
#include "messages/Messages.h"
#include "text/PrintableText.h"

#include <algorithm>
#include <cmath>

namespace {

// How far a curve's straight pieces may stray from it, in pixels.
constexpr float kFlatness = 0.1f;

// Division rounding down, for b above 0; plain / rounds toward zero. -65 by 64 gives -((65 + 63) /
// 64) = -2. Negating both argument and result rounds up instead, as Render does for the far edges.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// Big-endian, as sfnt tables are. The caller must know that at + 1 is inside b. The casts matter
// where char is signed: a byte of 0x80 or more would otherwise turn negative.
unsigned U16(const std::string& b, std::uint64_t at) {
    return static_cast<unsigned char>(b[at]) << 8 | static_cast<unsigned char>(b[at + 1]);
}

// A name of the name table (1: family, 5: version), from Windows' Unicode records (UTF-16,
// kept to ASCII) or else the Macintosh's Roman ones; empty when there is none.
std::string NameOf(const std::string& b, const TableSpan& name, unsigned id) {
    // The table's header is 6 bytes: format, record count and where the strings start.
    if (name.length < 6)
        return {};
    const std::uint64_t count = U16(b, name.offset + 2), strings = U16(b, name.offset + 4);
    std::string found;
    // Stops at the last 12-byte record that lies wholly inside the table, whatever count claims.
    for (std::uint64_t i = 0; i < count && 6 + 12 * (i + 1) <= name.length; ++i) {
        const std::uint64_t r = name.offset + 6 + 12 * i;
        const unsigned platform = U16(b, r), nameId = U16(b, r + 6);
        // The string's place is counted from the start of the table, so the length test below
        // compares like with like.
        const std::uint64_t length = U16(b, r + 8), at = strings + U16(b, r + 10);
        if (nameId != id || at + length > name.length || (platform != 3 && platform != 1))
            continue;
        std::string text;
        const std::uint64_t step = platform == 3 ? 2 : 1;
        for (std::uint64_t k = 0; k + step <= length; k += step) {
            const unsigned c = step == 2 ? U16(b, name.offset + at + k)
                                         : static_cast<unsigned char>(b[name.offset + at + k]);
            // One character of output for each unit read, so a UTF-16 surrogate pair becomes two
            // question marks.
            text += c >= 0x20 && c < 0x7F ? static_cast<char>(c) : '?';
        }
        // The first usable Windows record wins at once. A Macintosh one is only remembered, as a
        // Windows record may still follow.
        if (platform == 3)
            return text;
        found = text;
    }
    return found;
}

} // namespace

// info keeps a pointer into bytes, so bytes must not be changed or moved once stbtt_InitFont has
// run. Moving a FontFace hands over the pointer to the Face and leaves the Face itself in place.
struct FontFace::Face {
    std::string bytes;
    SfntTables tables;
    stbtt_fontinfo info{};
    GposKerning gpos; // read where there is no kern table
    std::string family, version;
};

// Defined here because the owning pointer can delete a Face only where that type is complete.
FontFace::FontFace() = default;
FontFace::~FontFace() = default;
FontFace::FontFace(FontFace&&) noexcept = default;
FontFace& FontFace::operator=(FontFace&&) noexcept = default;

bool FontFace::Open(std::string bytes, unsigned face, std::string& error) {
    // Both are dropped first, so a failed Open leaves no font, not the previous one.
    m_face.reset();
    m_bitmap.reset();
    if (bytes.empty()) {
        error = "empty file, not a font";
        return false;
    }
    if (bytes.size() > kMaxFontFileBytes) {
        error = "larger than a font file may be";
        return false;
    }
    if (LooksLikeBdf(bytes))
        return OpenBitmap(bytes, face, error);
    // Built aside and moved to m_face at the very end, so each early return leaves m_face empty.
    auto f = std::make_unique<Face>();
    // Has to come before data is taken below, since the pointer must be into the string's final
    // home.
    f->bytes = std::move(bytes);
    if (!FindSfntTables(f->bytes, face, f->tables, error))
        return false;
    auto* data = reinterpret_cast<unsigned char*>(f->bytes.data());
    const TableSpan cff = f->tables.cff;
    const char* cffError = nullptr;
    // Only a font without a glyf table is drawn from its CFF data, and that is checked before
    // stbtt_InitFont starts reading it.
    if (!f->tables.glyf.Present() && !CheckCffBounds(data + cff.offset, cff.length, cffError)) {
        error = cffError;
        return false;
    }
    if (!stbtt_InitFont(&f->info, data, static_cast<int>(f->tables.faceOffset))) {
        error = "a font the reader cannot take (stb_truetype refused it)";
        return false;
    }
    // Must follow stbtt_InitFont, which fills in info.
    BoundCff(f->info, cff.length);
    f->info.index_map = static_cast<int>(f->tables.unicodeMap); // the subtable checked
    // stb_truetype's own GPOS reader trusts its offsets: ours reads it.
    f->info.gpos = 0;
    // A zero kern is also the sign by which Kerning, HasKerning and KernsFrom turn to gpos.
    if (!f->tables.kernUsable) {
        f->info.kern = 0;
        f->gpos = GposKerning(f->bytes, f->tables.gpos);
    }
    f->family = NameOf(f->bytes, f->tables.name, 1);
    f->version = NameOf(f->bytes, f->tables.name, 5);
    m_face = std::move(f);
    return true;
}

bool FontFace::OpenBitmap(const std::string& bytes, unsigned face, std::string& error) {
    // A BDF file holds a single font, so no face but 0 exists.
    if (face != 0) {
        error = "--face " + std::to_string(face) + ": it holds 1 face (0)";
        return false;
    }
    // BdfFont owns its strings and bits, so bytes need not be kept after the read.
    auto font = std::make_unique<BdfFont>();
    if (!ReadBdf(bytes, *font, error))
        return false;
    m_bitmap = std::move(font);
    return true;
}

unsigned FontFace::GlyphOf(char32_t character) const {
    if (m_bitmap)
        return m_bitmap->GlyphOf(character);
    if (character > 0x10FFFF)
        return 0;
    const int glyph = stbtt_FindGlyphIndex(&m_face->info, static_cast<int>(character));
    // stb_truetype gives 0 for a character it does not find. A number at or past numGlyphs is
    // turned into 0 as well, so a caller gets a glyph the font has or none.
    return glyph > 0 && static_cast<unsigned>(glyph) < m_face->tables.numGlyphs
               ? static_cast<unsigned>(glyph)
               : 0;
}

// For a bitmap font one unit is one pixel, so its advances and vertical metrics are already in
// pixels.
unsigned FontFace::UnitsPerEm() const {
    if (m_bitmap)
        return m_bitmap->pixelSize;
    return m_face->tables.unitsPerEm;
}

void FontFace::VerticalMetrics(int& ascender, int& descender, int& lineGap) const {
    if (m_bitmap) {
        ascender = m_bitmap->ascent;
        // BDF counts the descent downward as positive, while a descender below the baseline is
        // negative here: 4 becomes -4.
        descender = -m_bitmap->descent;
        lineGap = 0;
        return;
    }
    stbtt_GetFontVMetrics(&m_face->info, &ascender, &descender, &lineGap);
}

int FontFace::Advance(unsigned glyph) const {
    // BDF glyph numbers start at 1, so glyph - 1 is the index, and 0 must be caught first.
    if (m_bitmap)
        return glyph == 0 ? 0 : m_bitmap->glyphs[glyph - 1].advance;
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&m_face->info, static_cast<int>(glyph), &advance, &bearing);
    return advance;
}

int FontFace::Kerning(unsigned left, unsigned right) const {
    if (m_bitmap)
        return 0; // BDF has no kerning
    if (!m_face->info.kern)
        return m_face->gpos.Kerning(left, right);
    return stbtt_GetGlyphKernAdvance(&m_face->info, static_cast<int>(left),
                                     static_cast<int>(right));
}

bool FontFace::HasKerning() const {
    if (m_bitmap)
        return false;
    return m_face->info.kern != 0 || !m_face->gpos.Empty();
}

// With a kern table the answer is true for any glyph, without a search; Kerning may still return 0
// for each pair. Only gpos is asked about the glyph itself.
bool FontFace::KernsFrom(unsigned left) const {
    if (m_bitmap)
        return false;
    return m_face->info.kern != 0 || m_face->gpos.KernsFrom(left);
}

// A glyph's outline in 26.6 pixels: each of stb_truetype's vertices (move, line, quadratic or
// cubic curve) with its end point first, then its control points.
struct ScaledVertex {
    unsigned char type = STBTT_vmove;
    std::int64_t x[3] = {0, 0, 0}, y[3] = {0, 0, 0};
};

namespace {

// How many of the three slots a vertex uses: its end point, plus one control point for a quadratic
// curve or two for a cubic.
int PointsOf(const ScaledVertex& v) {
    return v.type == STBTT_vcubic ? 3 : v.type == STBTT_vcurve ? 2 : 1;
}

} // namespace

// A simple glyph's points scaled as FreeType scales them; a composite's components each scaled
// first, then moved by their offset scaled, as FreeType composes them (not in font units).
void ScaledShape(const FontFace::Face& f, unsigned glyph, std::int64_t scale,
                 std::vector<ScaledVertex>& shape) {
    // Empty for a glyph that is not a composite, which then takes the stb_truetype path further
    // down.
    const std::vector<GlyfComponent> components = GlyfComponents(f.bytes, f.tables, glyph);
    for (const GlyfComponent& c : components) {
        std::vector<ScaledVertex> part;
        ScaledShape(f, c.glyph, scale, part);
        // 16384 is 1.0 in the 2.14 format of the matrix. An identity matrix is skipped, since
        // there is nothing to change.
        const bool matrix = c.xx != 16384 || c.yx != 0 || c.xy != 0 || c.yy != 16384;
        const std::int64_t dx = MulFix(c.dx, scale), dy = MulFix(c.dy, scale);
        for (ScaledVertex& v : part) {
            for (int k = 0; k < 3; ++k) {
                // Copies, because both new coordinates are computed from both old ones.
                const std::int64_t x = v.x[k], y = v.y[k];
                if (matrix) {
                    // Times 4 turns 2.14 into the 16.16 that MulFix expects: 8192, a half, becomes
                    // 32768, and x = 128 gives 64.
                    v.x[k] = MulFix(x, std::int64_t{c.xx} * 4) + MulFix(y, std::int64_t{c.xy} * 4);
                    v.y[k] = MulFix(x, std::int64_t{c.yx} * 4) + MulFix(y, std::int64_t{c.yy} * 4);
                }
                // The offset is added after the matrix, so the matrix does not scale or turn it.
                v.x[k] += dx;
                v.y[k] += dy;
            }
            shape.push_back(v);
        }
    }
    if (!components.empty())
        return;
    stbtt_vertex* vertices = nullptr;
    const int count = stbtt_GetGlyphShape(&f.info, static_cast<int>(glyph), &vertices);
    for (int i = 0; i < count; ++i) {
        const stbtt_vertex& v = vertices[i];
        ScaledVertex s;
        s.type = v.type;
        // End point first, in the order of ScaledVertex's slots that PointsOf counts.
        const int vx[] = {v.x, v.cx, v.cx1}, vy[] = {v.y, v.cy, v.cy1};
        for (int k = 0; k < PointsOf(s); ++k) {
            s.x[k] = MulFix(vx[k], scale);
            s.y[k] = MulFix(vy[k], scale);
        }
        shape.push_back(s);
    }
    // The vertices were allocated by stb_truetype and must go back to it.
    stbtt_FreeShape(&f.info, vertices);
}

bool FontFace::Render(unsigned glyph, unsigned pixelsPerEm, GlyphImage& image, std::string& error,
                      int shift64) const {
    image = GlyphImage();
    // A bitmap font has no positions between pixels, so shift64 is not passed on.
    if (m_bitmap)
        return RenderBitmap(glyph, pixelsPerEm, image, error);
    if (!CheckGlyfGlyph(m_face->bytes, m_face->tables, glyph, error))
        return false;
    std::vector<ScaledVertex> shape;
    ScaledShape(*m_face, glyph, ScaleOf(pixelsPerEm, m_face->tables.unitsPerEm), shape);
    // In 64ths of a pixel, so 32 moves the outline half a pixel right. Done before the box is
    // measured, as the shift can make it a pixel wider.
    for (ScaledVertex& v : shape)
        for (int k = 0; k < PointsOf(v); ++k)
            v.x[k] += shift64;
    if (shape.empty())
        return true; // no outline: a space
    if (shape.size() > 2 * kMaxGlyphPoints) {
        error = "an outline of more than " + std::to_string(kMaxGlyphPoints) + " points";
        return false;
    }
    // The control box of the points, rounded out to whole pixels, as FreeType's bitmap.
    std::int64_t minX = shape[0].x[0], maxX = minX, minY = shape[0].y[0], maxY = minY;
    // Control points count too. A curve stays within the hull of its points, so the box is sure to
    // contain it, though it may be larger than the ink.
    for (const ScaledVertex& v : shape)
        for (int k = 0; k < PointsOf(v); ++k) {
            minX = std::min(minX, v.x[k]);
            maxX = std::max(maxX, v.x[k]);
            minY = std::min(minY, v.y[k]);
            maxY = std::max(maxY, v.y[k]);
        }
    // Low edges round down and high edges up. With minX = -10 and maxX = 130, x0 is -1 and x1 is
    // 3, so the image is 4 pixels wide.
    const std::int64_t x0 = FloorDiv(minX, 64), x1 = -FloorDiv(-maxX, 64);
    const std::int64_t y0 = FloorDiv(minY, 64), y1 = -FloorDiv(-maxY, 64);
    // Tested before the image is allocated, so the limit also bounds its memory.
    if (x1 - x0 > kMaxGlyphSide || y1 - y0 > kMaxGlyphSide) {
        error = "a glyph of " + std::to_string(x1 - x0) + " x " + std::to_string(y1 - y0) +
                " pixels, over the limit of " + std::to_string(kMaxGlyphSide) + " a side";
        return false;
    }
    image.width = static_cast<unsigned>(x1 - x0);
    image.height = static_cast<unsigned>(y1 - y0);
    image.left = static_cast<int>(x0);
    // y runs upward in the outline, so the first row of the image hangs from the high edge.
    image.top = static_cast<int>(y1);
    image.coverage.assign(std::size_t{image.width} * image.height, 0);
    if (image.width == 0 || image.height == 0)
        return true;
    // stb_truetype's rasterizer takes 16-bit points: relative to the box's corner, in 64ths of
    // a pixel while they fit, else in coarser steps.
    int shift = 0;
    // The 64 added leaves a pixel to spare. A side of 500 gives 32064 and fits; 600 gives 38464,
    // so shift becomes 1 and the points are kept in 32nds.
    while ((std::max(x1 - x0, y1 - y0) * 64 + 64) >> shift > 32767)
        ++shift;
    const auto point = [&](std::int64_t value, std::int64_t origin) {
        return static_cast<stbtt_vertex_type>((value - origin * 64) >> shift);
    };
    std::vector<stbtt_vertex> vertices(shape.size());
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const ScaledVertex& s = shape[i];
        stbtt_vertex& v = vertices[i];
        v.type = s.type;
        v.x = point(s.x[0], x0);
        v.y = point(s.y[0], y0);
        v.cx = point(s.x[1], x0);
        v.cy = point(s.y[1], y0);
        v.cx1 = point(s.x[2], x0);
        v.cy1 = point(s.y[2], y0);
    }
    // Undoes the step chosen above, so the rasterizer sees pixels again: 1/64 with no shift, 1/32
    // with a shift of 1.
    const float unit = 1.0f / static_cast<float>(64 >> shift);
    stbtt__bitmap bitmap{static_cast<int>(image.width), static_cast<int>(image.height),
                         static_cast<int>(image.width), image.coverage.data()};
    // The box's corner is the origin: its top row is y = height, drawn inverted.
    stbtt_Rasterize(&bitmap, kFlatness, vertices.data(), static_cast<int>(vertices.size()), unit,
                    unit, 0, 0, 0, -static_cast<int>(image.height), 1, nullptr);
    return true;
}

bool FontFace::RenderBitmap(unsigned glyph, unsigned pixelsPerEm, GlyphImage& image,
                            std::string& error) const {
    // The bits are copied, never scaled, so just the font's own size can be drawn.
    if (pixelsPerEm != m_bitmap->pixelSize) {
        error = "a bitmap font of " + std::to_string(m_bitmap->pixelSize) +
                " pixels, drawn at no other size";
        return false;
    }
    if (glyph == 0)
        return true;
    const BdfGlyph& g = m_bitmap->glyphs[glyph - 1];
    image.width = g.width;
    image.height = g.height;
    image.left = g.left;
    // The box's lower edge plus its height: bottom -4 and height 16 put the top at 12.
    image.top = g.bottom + static_cast<int>(g.height);
    image.coverage.resize(std::size_t{g.width} * g.height);
    // Set bits become full coverage, so callers get the same 0 to 255 scale as from an outline.
    for (unsigned y = 0; y < g.height; ++y)
        for (unsigned x = 0; x < g.width; ++x)
            image.coverage[std::size_t{y} * g.width + x] = g.Pixel(x, y) ? 255 : 0;
    return true;
}

// 0 stands for an outline font, which is not tied to one size.
unsigned FontFace::BitmapSize() const {
    return m_bitmap ? m_bitmap->pixelSize : 0;
}

const char* FontFace::Outlines() const {
    if (m_bitmap)
        return "";
    return m_face->tables.glyf.Present() ? "TrueType" : "CFF";
}

const std::string& FontFace::Family() const {
    // Without FAMILY_NAME the FONT line serves. The reference is into the opened font and ends
    // with it, so copy the string before the next Open.
    if (m_bitmap)
        return m_bitmap->family.empty() ? m_bitmap->name : m_bitmap->family;
    return m_face->family;
}

const std::string& FontFace::Version() const {
    if (m_bitmap)
        return m_bitmap->version;
    return m_face->version;
}

// Multiplies by a 16.16 factor and rounds to nearest, halves away from zero. The sign is handled
// apart so that both directions match: 3 times 0x8000, which is 1.5, gives 2, and -3 gives -2.
std::int64_t MulFix(std::int64_t a, std::int64_t b) {
    const std::int64_t product = a * b;
    return product < 0 ? -((-product + 0x8000) >> 16) : (product + 0x8000) >> 16;
}

// The 16.16 factor from font units to 64ths of a pixel, rounded; unitsPerEm must not be 0. For 16
// pixels and 1000 units it is 67109, and 500 units then come to 512, or 8 pixels.
std::int64_t ScaleOf(unsigned pixelsPerEm, unsigned unitsPerEm) {
    return ((std::int64_t{pixelsPerEm} * 64 << 16) + unitsPerEm / 2) / unitsPerEm;
}

bool ReadFontFile(const std::string& path, unsigned face, FontFace& font, std::string& error) {
    std::string bytes;
    if (!ReadBoundedFile(path, kMaxFontFileBytes, "font", bytes, error))
        return false;
    if (!font.Open(std::move(bytes), face, error)) {
        // Messages from Open do not name the file, so the path is put in front here.
        error = PlaceMessage(PrintablePath(path), error);
        return false;
    }
    return true;
}
