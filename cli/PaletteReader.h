#pragma once

#include "PixelFormat.h"

#include <cstdio>
#include <functional>
#include <string>

struct PaletteEntry {
    std::string name; // trimmed; empty for a colour without a name
    Rgb888 color;
    unsigned alpha = 255;         // 255 where the palette gives none
    long line = 0;                // 1-based, in the palette file
    long index = 0;               // 0-based position among the palette's colours
    bool namedByPosition = false; // the form has no names (Lospec .hex, JASC-PAL, Paint.NET)
};

// Reads a palette one entry at a time, so memory does not grow with the palette. The form is
// recognised by its first line that is not blank (after an optional UTF-8 byte-order mark):
//   "GIMP Palette"  GIMP: "R G B name" lines, Name:/Columns:/Channels: and '#' comments;
//                   with "Channels: RGBA" a fourth number, alpha
//   "JASC-PAL"      JASC: "0100", the number of colours, then "R G B" lines
//   ';' or AARRGGBB Paint.NET: "AARRGGBB" lines, ';' comments
//   rrggbb          Lospec .hex: one colour a line
//   '!' or R G B    X11 rgb.txt: "R G B name" lines, '!' comments
//   anything else   plain "NAME COLOUR" lines, '#' and '//' comments
// Blank lines are skipped in all; lines may end in LF, CR LF or CR. A file that shows itself
// as UTF-16, an image or an archive is refused at once with what it is.
class PaletteReader {
public:
    // Notes that change no byte of the output but lose something of the palette (alpha);
    // "what" has no location.
    using WarningSink = std::function<void(long line, const std::string& what)>;

    // displayName is what messages call the palette ("colors.gpl", "<stdin>"). keepAlpha: the
    // output has alpha, so a palette's alpha is not noted as lost.
    PaletteReader(std::FILE* in, std::string displayName, WarningSink warn = nullptr,
                  bool keepAlpha = false);

    // Fills entry and returns true, or returns false at the end or on the first error.
    bool Next(PaletteEntry& entry);

    bool Failed() const { return !m_error.empty(); }
    // "FILE:LINE: what is wrong", or "FILE: what is wrong" for the file as a whole
    const std::string& Error() const { return m_error; }

    // Fails the reader at the entry's line, for checks made by the caller.
    void Fail(long line, const std::string& what);

    // The palette's own title (GIMP "Name:", trimmed), once read; empty when it has none.
    const std::string& Title() const { return m_title; }

private:
    enum class Form { Unknown, Gimp, Jasc, PaintNet, LospecHex, X11, Plain };

    bool ReadLine();
    bool FillBuffer();
    Form Recognise(std::string_view firstLine) const;
    // false when the line holds no colour (a comment or header line) or on error
    bool ParseLine(std::string_view content, PaletteEntry& entry);
    bool ParseGimpHeader(std::string_view content);
    void ParseJascHeader(std::string_view content);
    void NoteAlpha(unsigned alpha);

    std::FILE* m_in;
    std::string m_displayName;
    WarningSink m_warn;
    Form m_form = Form::Unknown;
    bool m_gimpAlpha = false;
    bool m_alphaNoted = false;
    bool m_keepAlpha;
    int m_jascHeaderLinesLeft = 0;
    long m_jascCount = -1;
    long m_lineNumber = 0;
    long m_entries = 0;
    bool m_started = false;
    bool m_skipLf = false; // the last line ended in CR: an LF right after it ends nothing
    std::string m_line;
    std::string m_error;
    std::string m_title;
    char m_buffer[65536];
    std::size_t m_pos = 0, m_end = 0;
};
