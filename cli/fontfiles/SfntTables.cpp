/*
 * Finds the tables of one face in a font file and checks the lengths, counts and offsets that
 * later reads rely on. FindSfntTables picks the face, fills SfntTables from the table directory,
 * then runs the metrics, outline and character map checks, which read those spans and store what
 * they derive in the same structure. Single glyphs are checked on demand by CheckGlyfGlyph, which
 * follows components, and GlyfComponents lists a composite's parts once its glyph has passed. The
 * byte readers here do no bounds checks, so a length test must come before each read.
 */
#include "fontfiles/SfntTables.h"

#include "fontfiles/FontLimits.h"

#include <algorithm>

namespace {

// Big-endian, and unchecked: the caller must know that both bytes exist. The casts keep bytes
// above 127 from turning negative before the shift.
std::uint32_t U16(std::string_view b, std::uint64_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) << 8 |
           static_cast<unsigned char>(b[at + 1]);
}

std::uint32_t U32(std::string_view b, std::uint64_t at) {
    return U16(b, at) << 16 | U16(b, at + 2);
}

// Narrowing to 16 bits first gives the sign: 0xFFFF becomes -1, not 65535.
std::int32_t S16(std::string_view b, std::uint64_t at) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(U16(b, at)));
}

// Subtracts instead of adding at and length, so that no pair of values can overflow; the first
// test keeps the subtraction from wrapping.
bool Fits(std::string_view b, std::uint64_t at, std::uint64_t length) {
    return at <= b.size() && length <= b.size() - at;
}

bool IsFaceTag(std::uint32_t tag) {
    return tag == 0x00010000 || tag == 0x74727565 /* true */ || tag == 0x4F54544F /* OTTO */;
}

bool IsCollection(std::string_view b) {
    // The 12 bytes hold the tag, the version and the face count, so CountFaces can read the count
    // once this is true.
    return b.size() >= 12 && b.substr(0, 4) == "ttcf" &&
           (U32(b, 4) == 0x00010000 || U32(b, 4) == 0x00020000);
}

// The first table of the tag, as stb_truetype's lookup finds it.
bool FindTable(std::string_view b, std::uint32_t face, unsigned count, std::string_view tag,
               TableSpan& span, std::string& error) {
    // The caller has made sure that all count records of 16 bytes lie in the file. A missing table
    // is no error here: the span is left empty and true returned, and the caller decides which
    // tables it needs.
    for (unsigned i = 0; i < count; ++i) {
        const std::uint64_t record = face + 12 + 16 * std::uint64_t{i};
        if (b.substr(record, 4) != tag)
            continue;
        span.offset = U32(b, record + 8);
        span.length = U32(b, record + 12);
        // A table that is listed but has no bytes is refused, so an empty span can only mean an
        // absent table.
        if (!Fits(b, span.offset, span.length) || span.length == 0) {
            error = "its " + std::string(tag) + " table lies outside the file";
            return false;
        }
        return true;
    }
    span = TableSpan();
    return true;
}

std::string TooShort(std::string_view tag) {
    return "its " + std::string(tag) + " table is shorter than what it must hold";
}

// The Unicode subtable stb_truetype would choose (the last of Windows' Unicode ones and
// Unicode's own), but never one of variation sequences, checked for what its lookup reads. Format
// 4's search fields are not trusted: they must be what the segment count makes them.
bool CheckUnicodeMap(std::string_view b, SfntTables& t, std::string& error) {
    const TableSpan cmap = t.cmap;
    const std::uint64_t end = std::uint64_t{cmap.offset} + cmap.length;
    // A 4-byte header, then 8 bytes a record: 3 records need 28 bytes. With this passed, the loop
    // below can read its records unchecked.
    if (cmap.length < 4 || std::uint64_t{U16(b, cmap.offset + 2)} * 8 + 4 > cmap.length) {
        error = TooShort("cmap");
        return false;
    }
    const unsigned records = U16(b, cmap.offset + 2);
    std::uint64_t chosen = 0;
    for (unsigned i = 0; i < records; ++i) {
        const std::uint64_t record = cmap.offset + 4 + 8 * std::uint64_t{i};
        const std::uint32_t platform = U16(b, record), encoding = U16(b, record + 2);
        // This may point past the table, so the format is read only if it fits. An offset too far
        // out is still chosen and then refused by the room test below.
        const std::uint64_t at = cmap.offset + std::uint64_t{U32(b, record + 4)};
        // Unicode's variation sequences (format 14) map no characters: passed over.
        if ((platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10))) &&
            !(at + 2 <= end && U16(b, at) == 14))
            chosen = at;
    }
    if (chosen == 0) {
        error = "it maps no Unicode characters (no Unicode cmap)";
        return false;
    }
    const std::string broken = "its Unicode cmap lies outside its cmap table";
    if (chosen + 4 > end) {
        error = broken;
        return false;
    }
    // Bytes from the subtable's start to the end of cmap; each format must fit its header and
    // arrays in them.
    const std::uint64_t room = end - chosen;
    switch (U16(b, chosen)) {
    case 0:
        // Format 0 is held to its own length field, which must cover at least the 6-byte header.
        if (U16(b, chosen + 2) < 6 || U16(b, chosen + 2) > room)
            error = broken;
        break;
    case 6:
        // A 10-byte header, then a 2-byte glyph for each character counted at offset 8.
        if (room < 10 || 10 + 2 * std::uint64_t{U16(b, chosen + 8)} > room)
            error = broken;
        break;
    case 12:
    case 13:
        // A 16-byte header, then groups of 12 bytes. The 32-bit group count is widened first, or
        // the product could wrap to a small number.
        if (room < 16 || 16 + 12 * std::uint64_t{U32(b, chosen + 12)} > room)
            error = broken;
        break;
    case 4: {
        if (room < 14) {
            error = broken;
            break;
        }
        // The field holds twice the segment count.
        const unsigned segments = U16(b, chosen + 6) / 2;
        // A 14-byte header, four arrays of 2 bytes a segment, and 2 bytes of padding after the
        // first array: 3 segments take 14 + 24 + 2 = 40 bytes.
        const std::uint64_t arrays = 14 + 8 * std::uint64_t{segments} + 2;
        if (segments == 0 || arrays > room) {
            error = broken;
            break;
        }
        // The largest power of two not above the segment count, and its logarithm. For 39 segments
        // these are 32 and 5, and the range shift must be 39 - 32 = 7; a binary search started
        // from other values could leave the arrays.
        unsigned power = 1, log = 0;
        while (power * 2 <= segments) {
            power *= 2;
            ++log;
        }
        if (U16(b, chosen + 8) / 2 != power || U16(b, chosen + 10) != log ||
            U16(b, chosen + 12) / 2 != segments - power) {
            error = "its Unicode cmap's search fields disagree with its segment count";
            break;
        }
        for (unsigned i = 0; i < segments && error.empty(); ++i) {
            // The arrays come in the order last characters, padding, first characters, deltas,
            // range offsets, hence the 16 in the later positions.
            const std::uint32_t last = U16(b, chosen + 14 + 2 * i);
            const std::uint32_t first = U16(b, chosen + 16 + 2 * segments + 2 * i);
            const std::uint64_t rangeOffsetAt = chosen + 16 + 6 * std::uint64_t{segments} + 2 * i;
            const std::uint32_t rangeOffset = U16(b, rangeOffsetAt);
            // A range offset counts from its own position in the file; 0 means the glyph comes
            // from the delta and no array is read. For characters 65 to 90 with offset 4 the last
            // glyph ends 4 + 50 + 2 = 56 bytes on, and that must not pass the end of cmap.
            if (rangeOffset != 0 && first <= last &&
                rangeOffsetAt + rangeOffset + 2 * std::uint64_t{last - first} + 2 > end)
                error = "its Unicode cmap points outside its cmap table";
        }
        break;
    }
    default:
        error = "its Unicode cmap is of format " + std::to_string(U16(b, chosen)) +
                ", which the reader does not take";
    }
    t.unicodeMap = static_cast<std::uint32_t>(chosen);
    // Success is read from error itself, here and in CheckOutlines, so error must be empty on
    // entry.
    return error.empty();
}

bool CheckMetrics(std::string_view b, SfntTables& t, std::string& error) {
    // The lengths cover the furthest field read from each table. For head that includes the loca
    // format at offset 50, which CheckOutlines reads without a test of its own.
    if (t.head.length < 54 || t.hhea.length < 36 || t.maxp.length < 6) {
        error = TooShort(t.head.length < 54 ? "head" : t.hhea.length < 36 ? "hhea" : "maxp");
        return false;
    }
    t.unitsPerEm = U16(b, t.head.offset + 18);
    if (t.unitsPerEm < 16 || t.unitsPerEm > 16384) {
        error = "its units per em (" + std::to_string(t.unitsPerEm) + ") are not 16 to 16384";
        return false;
    }
    t.numGlyphs = U16(b, t.maxp.offset + 4);
    // The number of glyphs with a full 4-byte entry (advance and bearing); glyphs after them share
    // the last advance.
    const unsigned longMetrics = U16(b, t.hhea.offset + 34);
    if (t.numGlyphs == 0 || longMetrics == 0) {
        error = t.numGlyphs == 0 ? "it has no glyphs" : "its hhea table gives no advance widths";
        return false;
    }
    // Glyphs past the full entries have a 2-byte bearing only: 100 glyphs with 80 full entries
    // need 320 + 40 = 360 bytes. When hhea counts more entries than there are glyphs, only the
    // glyphs' own are required.
    std::uint64_t need = 4 * std::uint64_t{std::min(longMetrics, t.numGlyphs)};
    if (t.numGlyphs > longMetrics)
        need = 4 * std::uint64_t{longMetrics} + 2 * std::uint64_t{t.numGlyphs - longMetrics};
    if (t.hmtx.length < need) {
        error = "its hmtx table is shorter than its glyphs need";
        return false;
    }
    return true;
}

bool CheckOutlines(std::string_view b, SfntTables& t, std::string& error) {
    // A glyf table takes precedence over CFF, and only glyf outlines need loca.
    if (!t.glyf.Present()) {
        if (!t.cff.Present())
            error = "it has no outlines (neither glyf nor CFF table)";
        return error.empty();
    }
    const unsigned format = U16(b, t.head.offset + 50);
    if (!t.loca.Present() || format > 1) {
        error = t.loca.Present() ? "its loca format is neither 0 nor 1" : "it has no loca table";
        return false;
    }
    t.longLoca = format == 1;
    // One entry more than there are glyphs, because a glyph ends where the next begins: 100 glyphs
    // need 404 bytes in the long format, 202 in the short.
    if (t.loca.length < (std::uint64_t{t.numGlyphs} + 1) * (t.longLoca ? 4 : 2)) {
        error = TooShort("loca");
        return false;
    }
    return true;
}

// stb_truetype reads the first subtable, and only a horizontal one of format 0.
void CheckKern(std::string_view b, SfntTables& t) {
    const TableSpan k = t.kern;
    // An unsuitable kern table does not fail the font, it only leaves kernUsable false. The 18
    // bytes are the table and subtable headers, with 6 more for each pair, so 10 pairs need 78;
    // the length test stands first because the reads depend on it.
    t.kernUsable = k.length >= 18 && U16(b, k.offset + 2) >= 1 && U16(b, k.offset + 8) == 1 &&
                   18 + 6 * std::uint64_t{U16(b, k.offset + 10)} <= k.length;
}

struct GlyfCheck {
    std::string_view b;
    const SfntTables& t;
    // Adds up over a glyph and its components, so each top-level glyph needs a fresh GlyfCheck.
    std::uint64_t points = 0;

    // The glyph's bytes, as offsets into glyf; equal ends mean an empty glyph. The short format
    // stores half the offset, so 150 means byte 300. The glyph must be below numGlyphs, as loca
    // was measured for no more.
    bool Range(unsigned glyph, std::uint64_t& begin, std::uint64_t& end) const {
        const std::uint64_t at = t.loca.offset + std::uint64_t{glyph} * (t.longLoca ? 4 : 2);
        begin = t.longLoca ? U32(b, at) : 2 * std::uint64_t{U16(b, at)};
        end = t.longLoca ? U32(b, at + 4) : 2 * std::uint64_t{U16(b, at + 2)};
        return begin <= end && end <= t.glyf.length;
    }

    bool Simple(std::uint64_t at, std::uint64_t end, int contours, std::string& error) {
        const std::uint64_t instructionsAt = at + 10 + 2 * std::uint64_t(contours);
        if (instructionsAt + 2 > end) {
            error = "its contours end outside its bytes";
            return false;
        }
        unsigned previous = 0;
        for (int c = 0; c < contours; ++c) {
            // Each end is the index of a contour's last point. They must rise strictly, so that
            // the final one gives the point count: ends 3 and 7 make 8 points.
            const unsigned last = U16(b, at + 10 + 2 * c);
            if (c > 0 && last <= previous) {
                error = "its contours' ends do not increase";
                return false;
            }
            previous = last;
        }
        const unsigned n = previous + 1;
        // Counted before the flags buffer is allocated.
        points += n;
        if (points > kMaxGlyphPoints) {
            error = "more than " + std::to_string(kMaxGlyphPoints) + " points";
            return false;
        }
        // The instructions are skipped by their stated length. That may carry p past the end,
        // which the flag loop notices before it reads.
        std::uint64_t p = instructionsAt + 2 + U16(b, instructionsAt);
        std::string flags(n, '\0');
        unsigned repeat = 0;
        unsigned char flag = 0;
        for (unsigned i = 0; i < n; ++i) {
            if (repeat == 0) {
                if (p >= end) {
                    error = "its flags run past its bytes";
                    return false;
                }
                flag = static_cast<unsigned char>(b[p++]);
                // Bit 8 says that a count of further points with the same flag follows: a count of
                // 3 covers four points in all.
                if (flag & 8) {
                    if (p >= end) {
                        error = "its flags run past its bytes";
                        return false;
                    }
                    repeat = static_cast<unsigned char>(b[p++]);
                }
            } else
                --repeat;
            flags[i] = static_cast<char>(flag);
        }
        std::uint64_t coordinates = 0;
        for (char f : flags) {
            const unsigned char v = static_cast<unsigned char>(f);
            // Bit 2 marks a one-byte x; without it, bit 16 marks an x that takes no bytes, and
            // otherwise x takes two. Bits 4 and 32 do the same for y. Flag 2 alone thus needs 1 +
            // 2 = 3 bytes. Only the total matters here, so no coordinate is decoded.
            coordinates += (v & 2) ? 1 : (v & 16) ? 0 : 2;
            coordinates += (v & 4) ? 1 : (v & 32) ? 0 : 2;
        }
        if (p + coordinates > end) {
            error = "its coordinates run past its bytes";
            return false;
        }
        // A contour that begins off the curve takes its next point as well.
        unsigned first = 0;
        for (int c = 0; c < contours; ++c) {
            const unsigned last = U16(b, at + 10 + 2 * c);
            if (!(static_cast<unsigned char>(flags[first]) & 1) && last == first) {
                error = "a contour of one point off the curve";
                return false;
            }
            first = last + 1;
        }
        return true;
    }

    bool Glyph(unsigned glyph, unsigned depth, std::string& error) {
        // Must come before Range, since a component's number is taken from the file and would
        // index loca unchecked.
        if (glyph >= t.numGlyphs) {
            error = "a component names glyph " + std::to_string(glyph) + " of " +
                    std::to_string(t.numGlyphs);
            return false;
        }
        std::uint64_t begin = 0, end = 0;
        if (!Range(glyph, begin, end)) {
            error = "its loca entry points outside the glyf table";
            return false;
        }
        if (begin == end)
            return true;
        const std::uint64_t at = t.glyf.offset + begin, stop = t.glyf.offset + end;
        if (end - begin < 10) {
            error = "its outline is shorter than its header";
            return false;
        }
        // A negative contour count marks a composite glyph.
        const int contours = S16(b, at);
        if (contours >= 0)
            return Simple(at, stop, contours, error);
        // Also what ends a glyph that names itself, directly or through others. Only composites
        // are refused at this depth; a simple glyph there still passes.
        if (depth >= kMaxComponentDepth) {
            error = "components nested deeper than " + std::to_string(kMaxComponentDepth);
            return false;
        }
        std::uint64_t p = at + 10;
        for (bool more = true; more;) {
            if (p + 4 > stop) {
                error = "its components run past its bytes";
                return false;
            }
            const unsigned flags = U16(b, p), component = U16(b, p + 2);
            p += 4;
            // Bit 2 says the two arguments are offsets and not point numbers; GlyfComponents
            // counts on this when it reads them as dx and dy.
            if (!(flags & 2)) {
                error = "a component placed by matching points, which the reader does not take";
                return false;
            }
            // Offsets take 4 bytes as words (bit 1) or 2 as bytes, then a transform takes 2 for
            // one scale, 4 for two, or 8 for a full matrix. Flags 1, 2 and 8 together make 4 + 2 =
            // 6 bytes after the flags and glyph number.
            p += (flags & 1) ? 4 : 2;
            p += (flags & 8) ? 2 : (flags & 64) ? 4 : (flags & 128) ? 8 : 0;
            if (p > stop) {
                error = "its components run past its bytes";
                return false;
            }
            if (!Glyph(component, depth + 1, error))
                return false;
            more = (flags & 32) != 0;
        }
        return true;
    }
};

} // namespace

unsigned CountFaces(std::string_view b) {
    if (b.size() >= 12 && IsFaceTag(U32(b, 0)))
        return 1;
    if (!IsCollection(b))
        return 0;
    // Capped at one above the limit, so a caller can tell that there are too many: a file claiming
    // 1000 faces gives 257.
    return static_cast<unsigned>(std::min<std::uint64_t>(U32(b, 8), kMaxCollectionFaces + 1));
}

bool FindSfntTables(std::string_view b, unsigned face, SfntTables& t, std::string& error) {
    t = SfntTables();
    const unsigned faces = CountFaces(b);
    if (faces == 0) {
        error = "not a TrueType or OpenType font";
        return false;
    }
    if (faces > kMaxCollectionFaces) {
        error = "a collection of more than " + std::to_string(kMaxCollectionFaces) + " faces";
        return false;
    }
    if (face >= faces) {
        error = "--face " + std::to_string(face) + ": it holds " + std::to_string(faces) +
                (faces == 1 ? " face (0)" : " faces (0 to " + std::to_string(faces - 1) + ")");
        return false;
    }
    if (IsCollection(b)) {
        if (!Fits(b, 12, 4 * std::uint64_t{faces})) {
            error = "a collection cut off in its list of faces";
            return false;
        }
        // Table offsets in a collection count from the start of the file, not from the face, so
        // FindTable uses faceOffset only to reach the directory.
        t.faceOffset = U32(b, 12 + 4 * std::uint64_t{face});
        if (!Fits(b, t.faceOffset, 12) || !IsFaceTag(U32(b, t.faceOffset))) {
            error = "face " + std::to_string(face) + " of the collection is no font";
            return false;
        }
    }
    // The 12 header bytes are known to exist here, from CountFaces for a single font and from the
    // test above for a collection.
    const unsigned count = U16(b, t.faceOffset + 4);
    if (count > kMaxFontTables || !Fits(b, t.faceOffset + 12, 16 * std::uint64_t{count})) {
        error = count > kMaxFontTables ? "more than " + std::to_string(kMaxFontTables) + " tables"
                                       : "cut off in its table directory";
        return false;
    }
    const struct {
        const char* tag;
        TableSpan SfntTables::*span;
    } wanted[] = {
        {"cmap", &SfntTables::cmap}, {"head", &SfntTables::head}, {"hhea", &SfntTables::hhea},
        {"hmtx", &SfntTables::hmtx}, {"maxp", &SfntTables::maxp}, {"loca", &SfntTables::loca},
        {"glyf", &SfntTables::glyf}, {"CFF ", &SfntTables::cff},  {"kern", &SfntTables::kern},
        {"name", &SfntTables::name}, {"GPOS", &SfntTables::gpos}};
    // Each table that is present must lie inside the file, optional ones included: a misplaced
    // kern or GPOS refuses the font.
    for (const auto& w : wanted)
        if (!FindTable(b, t.faceOffset, count, w.tag, t.*w.span, error))
            return false;
    // Outline tables are left to CheckOutlines, as either kind will do; kern, name and GPOS may be
    // absent.
    for (const char* tag : {"cmap", "head", "hhea", "hmtx", "maxp"})
        for (const auto& w : wanted)
            if (std::string_view(w.tag) == tag && !(t.*w.span).Present()) {
                error = std::string("it has no ") + tag + " table";
                return false;
            }
    // CheckMetrics has to run first: it proves head long enough and sets numGlyphs, and
    // CheckOutlines relies on both.
    if (!CheckMetrics(b, t, error) || !CheckOutlines(b, t, error) || !CheckUnicodeMap(b, t, error))
        return false;
    CheckKern(b, t);
    return true;
}

// Needs tables filled by a successful FindSfntTables on the same bytes. Without a glyf table there
// is nothing to walk and the answer is true.
bool CheckGlyfGlyph(std::string_view bytes, const SfntTables& tables, unsigned glyph,
                    std::string& error) {
    if (!tables.glyf.Present())
        return true;
    GlyfCheck check{bytes, tables};
    return check.Glyph(glyph, 0, error);
}

// Reads components without testing them against the glyph's end, so call it only for a glyph that
// CheckGlyfGlyph has accepted. Empty and simple glyphs give an empty list, and nested composites
// are listed by number, not expanded.
std::vector<GlyfComponent> GlyfComponents(std::string_view b, const SfntTables& t, unsigned glyph) {
    std::vector<GlyfComponent> components;
    if (!t.glyf.Present())
        return components;
    const GlyfCheck check{b, t};
    std::uint64_t begin = 0, end = 0;
    if (!check.Range(glyph, begin, end) || end - begin < 10 || S16(b, t.glyf.offset + begin) >= 0)
        return components;
    std::uint64_t p = t.glyf.offset + begin + 10;
    for (bool more = true; more;) {
        const unsigned flags = U16(b, p);
        GlyfComponent c;
        c.glyph = U16(b, p + 2);
        p += 4;
        if (flags & 1) {
            c.dx = S16(b, p);
            c.dy = S16(b, p + 2);
            p += 4;
        } else {
            // Byte offsets are signed: 0xFE is -2.
            c.dx = static_cast<signed char>(b[p]);
            c.dy = static_cast<signed char>(b[p + 1]);
            p += 2;
        }
        if (flags & 8) {
            // Scales are kept as the raw 2.14 fixed-point numbers, so 16384 stands for 1. A
            // component without a transform keeps the defaults of GlyfComponent.
            c.xx = c.yy = S16(b, p);
            p += 2;
        } else if (flags & 64) {
            c.xx = S16(b, p);
            c.yy = S16(b, p + 2);
            p += 4;
        } else if (flags & 128) {
            c.xx = S16(b, p);
            // The file stores the matrix as xx, yx, xy, yy, so the order of these reads matters.
            c.yx = S16(b, p + 2);
            c.xy = S16(b, p + 4);
            c.yy = S16(b, p + 6);
            p += 8;
        }
        components.push_back(c);
        more = (flags & 32) != 0;
    }
    return components;
}
