/*
 * Turns the lines of a text palette into colours, with one reader class for each layout and a
 * table that picks between them. A table row judges the first line that is not blank; its
 * makeLines then builds a fresh reader, which gets the remaining lines in file order. Some readers
 * keep header state between Read calls, so an object serves one palette only and its lines must
 * not be reordered. Each reader fills just the entry fields its layout has and leaves the rest as
 * the caller set them.
 */
#include "palette/PaletteForms.h"

#include "color/ColorText.h"
#include "palette/PaletteLines.h"
#include "text/PrintableText.h"
#include "text/TextScan.h"

namespace {

using Line = PaletteFormLines::Line;

// GIMP (.gpl): "GIMP Palette", then "R G B name" lines, Name:/Columns:/Channels: and '#'
// comments; with "Channels: RGBA" a fourth number, alpha.
class GimpLines : public PaletteFormLines {
public:
    Line Read(std::string_view line, PaletteEntry& entry, std::string& error) override {
        if (line[0] == '#')
            return Line::NoColor;
        // The keyword tests come before the number parsing, which would refuse these lines as bad
        // colours. They match anywhere in the palette, not only at its top.
        if (StartsWith(line, "Name:")) {
            // "Name: Sunset" leaves " Sunset" after the five characters, then "Sunset". The title
            // is copied, since line is only a view; a later Name: line replaces it.
            m_title = TrimSpaces(line.substr(5));
            return Line::NoColor;
        }
        if (StartsWith(line, "Columns:"))
            return Line::NoColor;
        if (StartsWith(line, "Channels:")) {
            const std::string_view channels = TrimSpaces(line.substr(9));
            if (channels != "RGB" && channels != "RGBA") {
                error = "channels " + Quoted(channels) + " (RGB or RGBA)";
                return Line::Bad;
            }
            // Holds for the lines that follow. After RGBA, "255 0 0 128 red" has alpha 128 and the
            // name "red"; without it the same line has alpha 255 and the name "128 red".
            m_alpha = channels == "RGBA";
            return Line::NoColor;
        }
        std::string_view name;
        if (!ParseNumbersAndName(line, m_alpha, entry.color, entry.alpha, name, error))
            return Line::Bad;
        // name points into line, so the entry takes a copy that outlives it.
        entry.name.assign(name);
        return Line::Color;
    }
    std::string Title() const override { return m_title; }

private:
    bool m_alpha = false;
    std::string m_title;
};

// Drops the value and does not compare it with 255: a channel that is too large is left for
// ParseNumbersAndName to report.
bool IsNumber(std::string_view word) {
    unsigned ignored;
    return ParseChannel(word, ignored);
}

// "R G B" at the start of a line, the way X11's rgb.txt begins its lines.
bool StartsWithThreeNumbers(std::string_view line) {
    // Works on its own copy of the view, cutting one word off the front each round. "255 250 250
    // snow" passes without "snow" being looked at; "red 255 0 0" fails on its first word.
    for (int i = 0; i < 3; ++i) {
        line = TrimSpaces(line);
        std::size_t end = 0;
        while (end < line.size() && !IsSpace(line[end]))
            ++end;
        if (!IsNumber(line.substr(0, end)))
            return false;
        line.remove_prefix(end);
    }
    return true;
}

// X11 rgb.txt: "R G B name" lines, '!' comments.
class X11Lines : public PaletteFormLines {
public:
    Line Read(std::string_view line, PaletteEntry& entry, std::string& error) override {
        // '#' lines are skipped once a palette is known to be X11, but only '!' or three numbers
        // on the first line make it one.
        if (line[0] == '!' || line[0] == '#')
            return Line::NoColor;
        std::string_view name;
        // Only a place for the parser to write to: without alpha it gives back 255, so entry.alpha
        // is left alone.
        unsigned alpha = 255;
        if (!ParseNumbersAndName(line, false, entry.color, alpha, name, error))
            return Line::Bad;
        entry.name.assign(name);
        return Line::Color;
    }
};

// Lospec .hex: one colour "rrggbb" a line, named by position.
class LospecHexLines : public PaletteFormLines {
public:
    Line Read(std::string_view line, PaletteEntry& entry, std::string& error) override {
        unsigned rgb = 0;
        if (!ParseHexWord(line, 6, rgb)) {
            error = "expected a colour rrggbb, got " + Quoted(line);
            return Line::Bad;
        }
        // 1A2B3C splits into 0x1A, 0x2B and 0x3C. Red needs no mask, since six hex digits leave
        // nothing above its byte.
        entry.color = {rgb >> 16, (rgb >> 8) & 0xFFu, rgb & 0xFFu};
        entry.namedByPosition = true;
        return Line::Color;
    }
};

// JASC-PAL: "JASC-PAL", "0100", the number of colours, then that many "R G B" lines, named
// by position.
class JascLines : public PaletteFormLines {
public:
    Line Read(std::string_view line, PaletteEntry& entry, std::string& error) override {
        // The signature line does not reach Read, so the first line seen here is the version and
        // the second the count. The counter goes 2, 1, 0, and from then on each line must be a
        // colour.
        if (m_headerLinesLeft == 2) {
            --m_headerLinesLeft;
            if (line != "0100") {
                error = "expected the JASC-PAL version '0100', got " + Quoted(line);
                return Line::Bad;
            }
            return Line::NoColor;
        }
        if (m_headerLinesLeft == 1) {
            --m_headerLinesLeft;
            unsigned count = 0;
            // 65536 itself is still accepted. The bound also keeps the cast to long below from
            // changing the value.
            if (!ParseChannel(line, count) || count > 65536) {
                error = "expected the number of colours, got " + Quoted(line);
                return Line::Bad;
            }
            m_count = static_cast<long>(count);
            return Line::NoColor;
        }
        // Tested before the line is parsed, so after the last promised colour any further line is
        // refused, whatever it holds. With a count of 2, the third line meets 2 >= 2.
        if (m_colors >= m_count) {
            error =
                "more colours than the " + std::to_string(m_count) + " the JASC-PAL header gives";
            return Line::Bad;
        }
        std::string_view name;
        unsigned alpha = 255;
        if (!ParseNumbersAndName(line, false, entry.color, alpha, name, error))
            return Line::Bad;
        // The shared parser allows a name after the numbers, but this layout has none: "255 0 0
        // red" is refused, and so is "255 0 0 128", whose fourth number lands in name.
        if (!name.empty()) {
            error = "expected 'R G B', got " + Quoted(line);
            return Line::Bad;
        }
        entry.namedByPosition = true;
        // Counts accepted colours only, as Finish compares this with the header's count.
        ++m_colors;
        return Line::Color;
    }
    std::string Finish() const override {
        // Must come before the comparison below: until the count line is read, m_count is -1 and
        // says nothing about the colours.
        if (m_headerLinesLeft > 0)
            return "the JASC-PAL header ends early";
        if (m_colors < m_count)
            return "the JASC-PAL header gives " + std::to_string(m_count) +
                   " colours, the file holds " + std::to_string(m_colors);
        return "";
    }

private:
    int m_headerLinesLeft = 2;
    // -1 until the count line is read; Read does not compare against it before then, because both
    // header branches return first.
    long m_count = -1;
    long m_colors = 0;
};

// Paint.NET (.txt): "AARRGGBB" lines, ';' comments, named by position.
class PaintNetLines : public PaletteFormLines {
public:
    Line Read(std::string_view line, PaletteEntry& entry, std::string& error) override {
        if (line[0] == ';')
            return Line::NoColor;
        unsigned argb = 0;
        if (!ParseHexWord(line, 8, argb)) {
            error = "expected a colour AARRGGBB, got " + Quoted(line);
            return Line::Bad;
        }
        // 80FF8000 gives alpha 128 and the colour 255, 128, 0: alpha leads here, where a GIMP line
        // has it fourth.
        entry.alpha = argb >> 24;
        entry.color = {(argb >> 16) & 0xFFu, (argb >> 8) & 0xFFu, argb & 0xFFu};
        entry.namedByPosition = true;
        return Line::Color;
    }
};

// Lines "NAME COLOUR", '#' and '//' comments: whatever no other form recognises.
class PlainLines : public PaletteFormLines {
public:
    Line Read(std::string_view line, PaletteEntry& entry, std::string& error) override {
        // A line that begins with '#' is a comment even when it looks like "#FF0000", so a colour
        // in that notation has to follow a name.
        if (line[0] == '#' || StartsWith(line, "//"))
            return Line::NoColor;
        std::string_view name;
        if (!ParseNameAndColor(line, name, entry.color, error))
            return Line::Bad;
        entry.name.assign(name);
        return Line::Color;
    }
};

// Gives each class a plain function with the signature makeLines needs, so that the table can hold
// it as a function pointer.
template <class Lines> std::unique_ptr<PaletteFormLines> Make() {
    return std::make_unique<Lines>();
}

bool IsHexWord(std::string_view line, std::size_t digits) {
    unsigned ignored;
    return ParseHexWord(line, digits, ignored);
}

// No two recognise the same line, so only the last one's place in the order matters.
const PaletteForm kPaletteForms[] = {
    {"GIMP (.gpl)", [](std::string_view first) { return first == "GIMP Palette"; }, true,
     Make<GimpLines>},
    {"X11 rgb.txt",
     [](std::string_view first) { return first[0] == '!' || StartsWithThreeNumbers(first); }, false,
     Make<X11Lines>},
    {"Lospec .hex", [](std::string_view first) { return IsHexWord(first, 6); }, false,
     Make<LospecHexLines>},
    {"JASC-PAL", [](std::string_view first) { return first == "JASC-PAL"; }, true, Make<JascLines>},
    {"Paint.NET (.txt)",
     [](std::string_view first) { return first[0] == ';' || IsHexWord(first, 8); }, false,
     Make<PaintNetLines>},
    {"lines 'NAME COLOUR'", [](std::string_view) { return true; }, false, Make<PlainLines>},
};

} // namespace

// PaletteReader takes the first row that matches. As the last row matches any line, a form added
// after it would not be chosen; a new one goes before it and should not recognise a line that
// another row does.
Table<PaletteForm> PaletteForms() {
    return kPaletteForms;
}
