/*
 * Pulls palette entries out of a byte stream in three layers: FillBuffer loads a block, ReadLine
 * cuts lines from it, and Next picks the form and feeds it lines until one yields a colour. A
 * message in m_error stops all further reading, so after Next returns false the caller asks
 * Failed() whether this was the end or an error. What a form finds missing shows only when Next is
 * called through to the end.
 */
#include "palette/PaletteReader.h"

#include "messages/Messages.h"
#include "text/NonTextInput.h"
#include "text/PrintableText.h"
#include "text/TextScan.h"

#include <cerrno>
#include <cstring>
#include <string_view>

PaletteReader::PaletteReader(std::FILE* in, std::string displayName, WarningSink warn,
                             bool keepAlpha)
    : m_in(in), m_displayName(std::move(displayName)), m_warn(std::move(warn)),
      m_keepAlpha(keepAlpha) {}

void PaletteReader::Fail(long line, const std::string& what) {
    m_error = PlaceMessage(LinePlace(m_displayName, line), what);
}

bool PaletteReader::FillBuffer() {
    m_pos = 0;
    m_end = std::fread(m_buffer, 1, sizeof m_buffer, m_in);
    // Judges the first block alone, before a line is cut from it. Setting m_end to 0 drops the
    // refused bytes, so ReadLine stops at once.
    if (!m_started && m_end > 0) {
        m_started = true;
        if (const char* what = DescribeNonText(std::string_view(m_buffer, m_end))) {
            m_error = PlaceMessage(m_displayName, what);
            m_end = 0;
        }
    }
    return m_end > 0;
}

bool PaletteReader::ReadLine() {
    m_line.clear();
    bool any = false;
    for (;;) {
        if (m_pos == m_end && !FillBuffer())
            break;
        // CR LF may be split between two blocks, so the LF is dropped on the next read instead of
        // being looked for right after the CR. If that LF is the last byte, any stays false and no
        // extra blank line is counted.
        if (m_skipLf) {
            m_skipLf = false;
            if (m_buffer[m_pos] == '\n') {
                ++m_pos;
                continue;
            }
        }
        any = true;
        const char* start = m_buffer + m_pos;
        std::size_t n = 0;
        const std::size_t available = m_end - m_pos;
        while (n < available && start[n] != '\n' && start[n] != '\r')
            ++n;
        m_line.append(start, n);
        m_pos += n;
        if (n < available) {
            m_skipLf = start[n] == '\r';
            ++m_pos;
            break;
        }
    }
    if (Failed())
        return false;
    // fread comes up short both at the end and on an error, so this check tells them apart; text
    // gathered before the error is not handed out as a line.
    if (std::ferror(m_in)) {
        m_error =
            ProgramMessage("cannot read " + Quoted(m_displayName) + ": " + std::strerror(errno));
        return false;
    }
    if (!any)
        return false;
    ++m_lineNumber;
    return true;
}

void PaletteReader::NoteAlpha(unsigned alpha) {
    if (alpha == 255 || m_alphaNoted || m_keepAlpha)
        return;
    m_alphaNoted = true;
    if (m_warn)
        m_warn(m_lineNumber, "alpha " + std::to_string(alpha) +
                                 " ignored: the codes have no alpha (said once for the palette)");
}

bool PaletteReader::Next(PaletteEntry& entry) {
    while (!Failed() && ReadLine()) {
        // Checked on each line, since the test in FillBuffer sees no more than the first block.
        if (m_line.find('\0') != std::string::npos) {
            Fail(m_lineNumber, "line holds a NUL byte: binary data, not a text palette");
            return false;
        }
        std::string_view line = m_line;
        // The mark must go before a form is chosen, or a first line such as "GIMP Palette" would
        // not compare equal.
        if (m_lineNumber == 1 && StartsWith(line, "\xEF\xBB\xBF"))
            line.remove_prefix(3);
        const std::string_view content = TrimSpaces(line);
        if (content.empty())
            continue;
        if (!m_lines) {
            const PaletteForm* form = PaletteForms().end() - 1;
            for (const PaletteForm& f : PaletteForms())
                if (f.recognises(content)) {
                    form = &f;
                    break;
                }
            m_lines = form->makeLines();
            // Without a signature line, the line that chose the form goes on to Read, as it may
            // already be a colour.
            if (form->signatureLine)
                continue;
        }
        // Callers can pass the same entry again, and a form sets only its own fields; without this
        // reset the last colour's name or alpha would carry over.
        entry.name.clear();
        entry.namedByPosition = false;
        entry.alpha = 255;
        std::string error;
        switch (m_lines->Read(content, entry, error)) {
        case PaletteFormLines::Line::NoColor:
            continue;
        case PaletteFormLines::Line::Bad:
            Fail(m_lineNumber, error);
            return false;
        case PaletteFormLines::Line::Color:
            break;
        }
        NoteAlpha(entry.alpha);
        entry.line = m_lineNumber;
        entry.index = m_entries++;
        return true;
    }
    // A palette of blank lines only has chosen no form, and ends here without an error.
    if (!Failed() && m_lines) {
        const std::string missing = m_lines->Finish();
        if (!missing.empty())
            Fail(m_lineNumber, missing);
    }
    return false;
}
