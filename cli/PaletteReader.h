#pragma once

#include "Rgb565Rules.h"

#include <cstdio>
#include <string>

struct PaletteEntry {
    std::string name;
    Rgb888 colour;
    long line; // 1-based, in the palette file
};

// Reads a palette one entry at a time, so memory does not grow with the palette. The form is
// recognised by the first line: "GIMP Palette" starts a GIMP palette ("R G B name" lines,
// "Name:"/"Columns:" lines and "#" comments); anything else is plain "NAME COLOUR" lines with
// "//" comments. Blank lines are skipped in both. Lines may end in LF or CR LF.
class PaletteReader {
public:
    // displayName is what error messages call the palette ("colors.gpl", "<stdin>").
    PaletteReader(std::FILE* in, std::string displayName);

    // Fills entry and returns true, or returns false at the end or on the first error.
    bool Next(PaletteEntry& entry);

    bool Failed() const { return !m_error.empty(); }
    // "FILE:LINE: what is wrong"
    const std::string& Error() const { return m_error; }

    // Fails the reader at the entry's line, for checks made by the caller.
    void Fail(long line, const std::string& what);

private:
    enum class Form { Unknown, Gimp, Plain };

    bool ReadLine();
    bool ParseGimpLine(PaletteEntry& entry);
    bool ParsePlainLine(PaletteEntry& entry);

    std::FILE* m_in;
    std::string m_displayName;
    Form m_form = Form::Unknown;
    long m_lineNumber = 0;
    std::string m_line;
    std::string m_error;
    char m_buffer[65536];
    std::size_t m_pos = 0, m_end = 0;
};
