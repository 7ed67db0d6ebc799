#pragma once

#include "palette/PaletteEntry.h"
#include "palette/PaletteForms.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

// Reads a palette one entry at a time, so memory does not grow with the palette. Its form
// (PaletteForms) is recognised by its first line that is not blank, after an optional UTF-8
// byte-order mark. Blank lines are skipped in all; lines may end in LF, CR LF or CR. A file
// that shows itself as UTF-16, an image or an archive is refused at once with what it is.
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
    // The message: "FILE:LINE: what is wrong", or "FILE: what is wrong" for the file as a whole
    const std::string& Error() const { return m_error; }

    // Fails the reader at the entry's line, for checks made by the caller.
    void Fail(long line, const std::string& what);

    // The palette's own title (GIMP "Name:", trimmed), once read; empty when it has none.
    std::string Title() const { return m_lines ? m_lines->Title() : ""; }

private:
    bool ReadLine();
    bool FillBuffer();
    void NoteAlpha(unsigned alpha);

    std::FILE* m_in;
    std::string m_displayName;
    WarningSink m_warn;
    std::unique_ptr<PaletteFormLines> m_lines; // once the form is known
    bool m_alphaNoted = false;
    bool m_keepAlpha;
    long m_lineNumber = 0;
    long m_entries = 0;
    bool m_started = false;
    bool m_skipLf = false; // the last line ended in CR: an LF right after it ends nothing
    std::string m_line;
    std::string m_error;
    char m_buffer[65536];
    std::size_t m_pos = 0, m_end = 0;
};
