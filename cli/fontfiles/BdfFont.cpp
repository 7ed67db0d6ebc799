/*
 * Turns the text of a BDF bitmap font into a BdfFont and looks characters up in it. ReadBdf runs a
 * BdfReader, whose Read cuts the text into lines and hands each to Line; the current Part picks
 * the handler, and the handlers move the Part on. A handler that refuses a line leaves its message
 * in m_error and returns false, and Read puts the line number in front. Once the lines end, Finish
 * checks the charset, settles size and metrics and builds byCode, the sorted table GlyphOf
 * searches, so lookups need a read that succeeded.
 */
#include "fontfiles/BdfFont.h"

#include "fontfiles/FontLimits.h"
#include "text/PrintableText.h"
#include "text/TextScan.h"

#include <algorithm>

namespace {

// The words of a line, split at spaces and tabs.
std::vector<std::string_view> Words(std::string_view line) {
    // The words are views into the line, so they last only as long as the text behind it.
    std::vector<std::string_view> words;
    for (std::size_t at = 0; at < line.size();) {
        while (at < line.size() && IsSpace(line[at]))
            ++at;
        std::size_t end = at;
        while (end < line.size() && !IsSpace(line[end]))
            ++end;
        // Trailing blanks leave end equal to at, and no empty word is added; a blank line thus
        // gives no words at all.
        if (end > at)
            words.push_back(line.substr(at, end - at));
        at = end;
    }
    return words;
}

// A whole number from min to max: an optional sign and at most 9 digits, nothing else.
bool ParseWhole(std::string_view word, long min, long max, long& value) {
    const bool negative = !word.empty() && word[0] == '-';
    if (!word.empty() && (word[0] == '-' || word[0] == '+'))
        word.remove_prefix(1);
    // Nine digits keep v at 999999999 or less, which fits even a 32-bit long, so the sum below
    // cannot overflow. A sign alone fails here too, since nothing is left after it.
    if (word.empty() || word.size() > 9)
        return false;
    long v = 0;
    for (char c : word) {
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + (c - '0');
    }
    // Written even when the range test then fails, so a caller must go by the return value.
    value = negative ? -v : v;
    return value >= min && value <= max;
}

// Gives 0 to 15 for a hex digit of either case and -1 for another character, which BitmapLine
// tests for.
int HexDigit(char c) {
    return c >= '0' && c <= '9'   ? c - '0'
           : c >= 'A' && c <= 'F' ? c - 'A' + 10
           : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                  : -1;
}

// A property's string value: "text" with "" for a quote inside, or the words as they stand.
std::string PropertyText(std::string_view value) {
    value = TrimSpaces(value);
    // The size test keeps a single quote mark from counting as both the opening and the closing
    // one.
    if (value.size() < 2 || value.front() != '"' || value.back() != '"')
        return std::string(value);
    std::string text;
    // Runs between the outer quotes. For "a""b" it takes a, then the first inner quote, skips the
    // second and takes b, giving a"b. A quote that stands alone inside is kept as it is.
    for (std::size_t i = 1; i + 1 < value.size(); ++i) {
        text += value[i];
        if (value[i] == '"' && value[i + 1] == '"')
            ++i;
    }
    return text;
}

// Setting bit 0x20 folds ASCII capitals onto small letters, so iso10646 equals ISO10646. Digits
// and the dot already have that bit and stay as they are.
bool SameLetters(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return (x | 0x20) == (y | 0x20);
           });
}

// A state machine over the lines of one text. Read does not set the members back, so a reader
// serves for one call; it holds a view of the text and a reference to the font, and both must
// outlive it.
class BdfReader {
public:
    BdfReader(std::string_view text, BdfFont& font) : m_text(text), m_font(font) {}

    bool Read(std::string& error);

private:
    // The path is Start, Header, Glyphs, End. Header can step into Properties and back, and Glyphs
    // goes through Glyph and Bitmap and back for each character.
    enum class Part { Start, Header, Properties, Glyphs, Glyph, Bitmap, End };

    bool Line(std::string_view line);
    bool HeaderLine(std::string_view key, const std::vector<std::string_view>& w,
                    std::string_view line);
    bool PropertyLine(std::string_view key, const std::vector<std::string_view>& w,
                      std::string_view line);
    bool GlyphLine(std::string_view key, const std::vector<std::string_view>& w);
    bool BitmapLine(std::string_view line);
    bool Finish();

    // Numbers of a keyword's line: exactly count of them after it, each from min to max.
    bool Numbers(const std::vector<std::string_view>& w, std::size_t count, long min, long max,
                 long* values);
    // Returns false so that a handler can store its message and give up in one statement.
    bool Fail(std::string what) {
        m_error = std::move(what);
        return false;
    }

    std::string_view m_text;
    BdfFont& m_font;
    std::string m_error;
    Part m_part = Part::Start;
    std::size_t m_lineNumber = 0;
    long m_chars = -1, m_seen = 0; // CHARS, and the glyphs read so far
    // -1 means the font has not given the value; 0 is a value it may give. Finish fills the gaps
    // from SIZE and FONTBOUNDINGBOX.
    long m_pixelSize = -1, m_ascent = -1, m_descent = -1;
    // Points, then horizontal and vertical resolution.
    long m_sizeLine[3] = {0, 0, 0};
    bool m_haveSize = false, m_haveBox = false;
    // FONTBOUNDINGBOX: width, height, x offset, y offset. Finish uses the height and the y offset.
    long m_box[4] = {0, 0, 0, 0};
    bool m_haveAdvance = false; // the font's own DWIDTH, for glyphs without one
    long m_advance = 0;
    std::string m_registry, m_encoding;
    // The glyph being read.
    std::size_t m_glyphLine = 0;
    long m_code = -2; // ENCODING: -2 not yet, -1 none
    bool m_glyphAdvance = false, m_glyphBox = false;
    BdfGlyph m_glyph;
    // Rows of the current BITMAP read so far; ENDCHAR must find it equal to the glyph's height.
    unsigned m_rows = 0;
};

bool BdfReader::Numbers(const std::vector<std::string_view>& w, std::size_t count, long min,
                        long max, long* values) {
    // The keyword itself is w[0], hence one word more than the numbers.
    if (w.size() != count + 1)
        return Fail(std::string(w[0]) + " takes " + std::to_string(count) + " number" +
                    (count == 1 ? "" : "s"));
    for (std::size_t i = 0; i < count; ++i)
        if (!ParseWhole(w[i + 1], min, max, values[i]))
            return Fail(std::string(w[0]) + ": " + Quoted(w[i + 1]) + " is no whole number from " +
                        std::to_string(min) + " to " + std::to_string(max));
    return true;
}

bool BdfReader::Read(std::string& error) {
    // The font is emptied first and then filled line by line, so after a failure it may hold part
    // of a font and is not to be used.
    m_font = BdfFont();
    // Stops at ENDFONT; whatever follows it in the text is not looked at.
    for (std::size_t at = 0; at < m_text.size() && m_part != Part::End;) {
        std::size_t end = m_text.find('\n', at);
        if (end == std::string_view::npos)
            end = m_text.size();
        std::string_view line = m_text.substr(at, end - at);
        // Without a final newline this lands one past the end of the text, which ends the loop.
        at = end + 1;
        ++m_lineNumber;
        // Files with CR LF line ends read the same as those with LF alone.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // Tested before the line is split, so an overlong line costs no work. It sets m_error
        // directly and drops to the shared error return below, as a line refused by Line does.
        if (line.size() > kMaxBdfLineBytes)
            m_error =
                "longer than a line of BDF may be (" + std::to_string(kMaxBdfLineBytes) + " bytes)";
        else if (Line(line))
            continue;
        error = "line " + std::to_string(m_lineNumber) + ": " + m_error;
        return false;
    }
    // These messages concern the font as a whole, so they get no line number in front.
    if (!Finish()) {
        error = m_error;
        return false;
    }
    return true;
}

bool BdfReader::Line(std::string_view line) {
    // Rows are hex data, not keywords, so they go past the word splitting and the skipping of
    // blank lines: a glyph of width 0 has empty rows that must be counted.
    if (m_part == Part::Bitmap)
        return BitmapLine(line);
    const std::vector<std::string_view> w = Words(line);
    // The very first line has to be STARTFONT with its version; even a blank line or a COMMENT
    // before it is refused.
    if (m_part == Part::Start) {
        if (w.size() != 2 || w[0] != "STARTFONT")
            return Fail("not a BDF font: it does not begin with STARTFONT");
        if (w[1].substr(0, 2) != "2.")
            return Fail("STARTFONT " + PrintableText(w[1]) + ": only BDF 2.x is read");
        m_part = Part::Header;
        return true;
    }
    // Also guarantees that w[0] exists for the handlers below.
    if (w.empty() || w[0] == "COMMENT")
        return true;
    switch (m_part) {
    case Part::Header:
        return HeaderLine(w[0], w, line);
    case Part::Properties:
        return PropertyLine(w[0], w, line);
    case Part::Glyphs:
        if (w[0] == "STARTCHAR") {
            // Counting at STARTCHAR refuses a surplus glyph before any of it is read, which holds
            // the glyph list to CHARS and so to kMaxBdfGlyphs.
            if (++m_seen > m_chars)
                return Fail("more glyphs than CHARS says (" + std::to_string(m_chars) + ")");
            m_part = Part::Glyph;
            m_glyphLine = m_lineNumber;
            // Everything belonging to one glyph starts afresh here, so that a missing ENCODING,
            // BBX or DWIDTH is noticed instead of being taken over from the glyph before.
            m_code = -2;
            m_glyphAdvance = m_glyphBox = false;
            m_glyph = BdfGlyph();
            return true;
        }
        if (w[0] == "ENDFONT") {
            // m_seen counts glyphs without a code too, so this compares with CHARS and not with
            // the number of glyphs kept.
            if (m_seen != m_chars)
                return Fail("CHARS says " + std::to_string(m_chars) + " glyphs, but " +
                            std::to_string(m_seen) + " came before ENDFONT");
            m_part = Part::End;
            return true;
        }
        return Fail(Quoted(w[0]) + " between glyphs, where STARTCHAR or ENDFONT belongs");
    // Only Part::Glyph gets here: Start and Bitmap are dealt with above, and Read hands over no
    // line after End.
    default:
        return GlyphLine(w[0], w);
    }
}

bool BdfReader::HeaderLine(std::string_view key, const std::vector<std::string_view>& w,
                           std::string_view line) {
    if (key == "FONT") {
        // Takes the rest of the line rather than w[1], since a font name may contain spaces.
        m_font.name = std::string(TrimSpaces(line.substr(line.find("FONT") + 4)));
    } else if (key == "SIZE") {
        // Points at a resolution: the pixel size where no PIXEL_SIZE says it.
        if (w.size() < 4)
            return Fail("SIZE takes its points and its horizontal and vertical resolutions");
        if (!ParseWhole(w[1], 1, 100000, m_sizeLine[0]) ||
            !ParseWhole(w[2], 1, 100000, m_sizeLine[1]) ||
            !ParseWhole(w[3], 1, 100000, m_sizeLine[2]))
            return Fail("SIZE takes whole numbers from 1 to 100000");
        m_haveSize = true;
    } else if (key == "FONTBOUNDINGBOX") {
        if (!Numbers(w, 4, -long{kMaxGlyphSide}, kMaxGlyphSide, m_box))
            return false;
        m_haveBox = true;
    } else if (key == "DWIDTH") {
        long values[2];
        if (!Numbers(w, 2, -long{kMaxGlyphSide}, kMaxGlyphSide, values))
            return false;
        // Kept as the fallback that BITMAP applies to a glyph without its own DWIDTH; only the x
        // value is used.
        m_haveAdvance = true;
        m_advance = values[0];
    } else if (key == "STARTPROPERTIES") {
        m_part = Part::Properties;
    } else if (key == "CHARS") {
        // CHARS closes the header: from here on only STARTCHAR, ENDFONT, comments and blank lines
        // are taken between glyphs.
        if (w.size() != 2 || !ParseWhole(w[1], 0, kMaxBdfGlyphs, m_chars))
            return Fail("CHARS takes the number of glyphs, 0 to " + std::to_string(kMaxBdfGlyphs));
        m_part = Part::Glyphs;
    } else if (key == "STARTCHAR" || key == "ENDFONT") {
        return Fail(std::string(key) + " before CHARS");
    }
    // Other keywords of the font (SWIDTH, METRICSSET, CONTENTVERSION...) say nothing we draw.
    return true;
}

bool BdfReader::PropertyLine(std::string_view key, const std::vector<std::string_view>& w,
                             std::string_view line) {
    if (key == "ENDPROPERTIES") {
        m_part = Part::Header;
        return true;
    }
    // Cut from the raw line, not from the words, so that spaces within a quoted value survive.
    const std::string_view value = TrimSpaces(line.substr(line.find(key) + key.size()));
    // Points at the member a numeric property fills, so the three share one check; null for the
    // other properties.
    long* number = key == "PIXEL_SIZE"     ? &m_pixelSize
                   : key == "FONT_ASCENT"  ? &m_ascent
                   : key == "FONT_DESCENT" ? &m_descent
                                           : nullptr;
    if (number) {
        const long max = key == "PIXEL_SIZE" ? kMaxFontPixels : kMaxGlyphSide;
        if (w.size() != 2 || !ParseWhole(w[1], 0, max, *number))
            return Fail(std::string(key) + " takes a whole number from 0 to " +
                        std::to_string(max));
    } else if (key == "FAMILY_NAME") {
        m_font.family = PropertyText(value);
    } else if (key == "FONT_VERSION") {
        m_font.version = PropertyText(value);
    } else if (key == "CHARSET_REGISTRY") {
        m_registry = PropertyText(value);
    } else if (key == "CHARSET_ENCODING") {
        m_encoding = PropertyText(value);
    } else if (key == "STARTCHAR" || key == "CHARS") {
        // Either keyword here means ENDPROPERTIES was left out. Properties not named above are
        // passed over.
        return Fail(std::string(key) + " before ENDPROPERTIES");
    }
    return true;
}

// ENCODING, DWIDTH and BBX may come in any order; BITMAP is where their presence is checked, since
// the rows cannot be measured without the box.
bool BdfReader::GlyphLine(std::string_view key, const std::vector<std::string_view>& w) {
    if (key == "ENCODING") {
        // A code, or -1 and perhaps the glyph's number in another encoding: not drawn.
        if (w.size() < 2 || w.size() > 3 || !ParseWhole(w[1], -1, 0x10FFFF, m_code))
            return Fail("ENCODING takes a code from 0 to 1114111 (0x10FFFF), or -1");
    } else if (key == "DWIDTH") {
        long values[2];
        if (!Numbers(w, 2, -long{kMaxGlyphSide}, kMaxGlyphSide, values))
            return false;
        m_glyph.advance = static_cast<int>(values[0]);
        m_glyphAdvance = true;
    } else if (key == "BBX") {
        long sides[2], offsets[2];
        if (w.size() != 5)
            return Fail("BBX takes four numbers: width, height, x and y offsets");
        // Two calls, each with the keyword put in front again, because the ranges differ: a side
        // cannot be negative, an offset can.
        if (!Numbers({w[0], w[1], w[2]}, 2, 0, kMaxGlyphSide, sides) ||
            !Numbers({w[0], w[3], w[4]}, 2, -long{kMaxGlyphSide}, kMaxGlyphSide, offsets))
            return false;
        m_glyph.width = static_cast<unsigned>(sides[0]);
        m_glyph.height = static_cast<unsigned>(sides[1]);
        m_glyph.left = static_cast<int>(offsets[0]);
        m_glyph.bottom = static_cast<int>(offsets[1]);
        m_glyphBox = true;
    } else if (key == "BITMAP") {
        // -1 passes: a glyph without a code is still read in full, and dropped at ENDCHAR.
        if (m_code == -2)
            return Fail("BITMAP of a glyph without ENCODING");
        if (!m_glyphBox)
            return Fail("BITMAP of a glyph without BBX");
        if (!m_glyphAdvance && !m_haveAdvance)
            return Fail("BITMAP of a glyph without DWIDTH");
        // Decided only now because the glyph's own DWIDTH may stand anywhere before BITMAP.
        if (!m_glyphAdvance)
            m_glyph.advance = static_cast<int>(m_advance);
        // A glyph 9 wide and 16 high has rows of 2 bytes and takes 32 bytes.
        m_glyph.bits.reserve(std::size_t{m_glyph.RowBytes()} * m_glyph.height);
        m_rows = 0;
        m_part = Part::Bitmap;
    } else if (key == "STARTCHAR" || key == "ENDFONT") {
        return Fail(std::string(key) + " inside the glyph of line " + std::to_string(m_glyphLine) +
                    ", which has no ENDCHAR");
    } else if (key == "ENDCHAR") {
        return Fail("ENDCHAR before BITMAP");
    } else if (key != "SWIDTH" && key != "SWIDTH1" && key != "DWIDTH1" && key != "VVECTOR" &&
               key != "ATTRIBUTES") {
        return Fail(Quoted(key) + " is no keyword of a glyph");
    }
    return true;
}

bool BdfReader::BitmapLine(std::string_view line) {
    line = TrimSpaces(line);
    if (line == "ENDCHAR") {
        // With this and the length check on each row, bits holds exactly RowBytes() * height
        // bytes, which BdfGlyph::Pixel relies on when it indexes without a check.
        if (m_rows != m_glyph.height)
            return Fail("ENDCHAR after " + std::to_string(m_rows) + " of the " +
                        std::to_string(m_glyph.height) + " rows BBX gives the glyph");
        if (m_code >= 0) {
            m_glyph.code = static_cast<char32_t>(m_code);
            // Leaves m_glyph moved from; the next STARTCHAR gives it a new value before it is used
            // again.
            m_font.glyphs.push_back(std::move(m_glyph));
        }
        m_part = Part::Glyphs;
        return true;
    }
    // Catches a missing ENDCHAR by name, which says more than a complaint about hex digits would.
    const std::string_view word = line.substr(0, line.find_first_of(" \t"));
    if (word == "STARTCHAR" || word == "ENDFONT")
        return Fail(std::string(word) + " inside the glyph of line " + std::to_string(m_glyphLine) +
                    ", which has no ENDCHAR");
    if (m_rows == m_glyph.height)
        return Fail("a row more than the " + std::to_string(m_glyph.height) +
                    " BBX gives the glyph, where ENDCHAR belongs");
    ++m_rows;
    // Two hex digits a byte, padding included: a width of 9 takes 2 bytes, so 4 digits.
    const std::size_t digits = 2 * std::size_t{m_glyph.RowBytes()};
    if (line.size() != digits)
        return Fail("row " + std::to_string(m_rows) + " of the glyph has " +
                    std::to_string(line.size()) + " hex digits; BBX's width " +
                    std::to_string(m_glyph.width) + " takes " + std::to_string(digits));
    // The length equals digits, an even number, so line[i + 1] is always inside the line.
    for (std::size_t i = 0; i < line.size(); i += 2) {
        const int high = HexDigit(line[i]), low = HexDigit(line[i + 1]);
        if (high < 0 || low < 0)
            return Fail("row " + std::to_string(m_rows) + " of the glyph: " + Quoted(line) +
                        " is not hex digits");
        // The first digit is the upper half: A5 becomes 10 << 4 | 5, or 165.
        m_glyph.bits.push_back(static_cast<std::uint8_t>(high << 4 | low));
    }
    return true;
}

bool BdfReader::Finish() {
    const std::string after = "cut off after line " + std::to_string(m_lineNumber);
    // Only a text that reached ENDFONT goes on; the other parts each say where it broke off.
    switch (m_part) {
    case Part::Start:
        return Fail("empty file, not a font");
    case Part::Header:
    case Part::Properties:
        return Fail(after + ", before its glyphs (no CHARS)");
    case Part::Glyphs:
        return Fail(after + ", before ENDFONT");
    case Part::Glyph:
    case Part::Bitmap:
        return Fail(after + ", inside the glyph of line " + std::to_string(m_glyphLine) +
                    " (no ENDCHAR)");
    case Part::End:
        break;
    }
    // A font that names no registry is taken as Unicode. ISO8859-1 and ASCII need no conversion,
    // because their codes are the same numbers in Unicode.
    if (!m_registry.empty() && !SameLetters(m_registry, "ISO10646") &&
        !(SameLetters(m_registry, "ISO8859") && m_encoding == "1") &&
        !(SameLetters(m_registry, "ISO646.1991") && SameLetters(m_encoding, "IRV")))
        return Fail("its characters are coded in " + Quoted(m_registry + "-" + m_encoding) +
                    " (CHARSET_REGISTRY, CHARSET_ENCODING); only Unicode's (ISO10646), "
                    "ISO8859-1 and ASCII are read");
    // Points times resolution over 72, rounded: 16 points at 75 give (1200 + 36) / 72 = 17. The
    // product can reach 10^10 and needs 64 bits; after the division it fits a 32-bit long.
    if (m_pixelSize < 0 && m_haveSize)
        m_pixelSize = static_cast<long>((std::int64_t{m_sizeLine[0]} * m_sizeLine[2] + 36) / 72);
    if (m_pixelSize < 1 || m_pixelSize > static_cast<long>(kMaxFontPixels))
        return Fail(m_pixelSize < 0 ? "no PIXEL_SIZE, and no SIZE to take it from"
                                    : "a pixel size of " + std::to_string(m_pixelSize) +
                                          ", outside 1 to " + std::to_string(kMaxFontPixels));
    // Either value may be missing on its own, and one gap is enough to need the box.
    if ((m_ascent < 0 || m_descent < 0) && !m_haveBox)
        return Fail("no FONT_ASCENT and FONT_DESCENT, and no FONTBOUNDINGBOX to take them from");
    m_font.pixelSize = static_cast<unsigned>(m_pixelSize);
    // A box 16 high with y offset -4 gives an ascent of 16 - 4 = 12 and a descent of 4.
    m_font.ascent = static_cast<int>(m_ascent >= 0 ? m_ascent : m_box[1] + m_box[3]);
    m_font.descent = static_cast<int>(m_descent >= 0 ? m_descent : -m_box[3]);
    auto& byCode = m_font.byCode;
    // Numbers start at 1 because GlyphOf returns 0 for no glyph.
    for (std::size_t i = 0; i < m_font.glyphs.size(); ++i)
        byCode.emplace_back(m_font.glyphs[i].code, static_cast<unsigned>(i + 1));
    // The stable sort keeps glyphs of equal code in file order, so the erase below leaves the
    // first of them. An unstable sort could leave another.
    std::stable_sort(byCode.begin(), byCode.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    byCode.erase(std::unique(byCode.begin(), byCode.end(),
                             [](const auto& a, const auto& b) { return a.first == b.first; }),
                 byCode.end());
    return true;
}

} // namespace

// A binary search, which depends on byCode being sorted by code as Finish leaves it.
unsigned BdfFont::GlyphOf(char32_t code) const {
    const auto at = std::lower_bound(byCode.begin(), byCode.end(), code,
                                     [](const auto& entry, char32_t c) { return entry.first < c; });
    return at != byCode.end() && at->first == code ? at->second : 0;
}

// The blank after the keyword is required, so a longer word that merely begins with STARTFONT does
// not pass.
bool LooksLikeBdf(std::string_view bytes) {
    return StartsWith(bytes, "STARTFONT ") || StartsWith(bytes, "STARTFONT\t");
}

bool ReadBdf(std::string_view text, BdfFont& font, std::string& error) {
    return BdfReader(text, font).Read(error);
}
