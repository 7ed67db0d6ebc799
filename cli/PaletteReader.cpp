/*
 * Turns the bytes of a palette into entries, one for each successful call of Next. Next takes a
 * line from ReadLine, which draws on the blocks FillBuffer reads, settles the form with Recognise
 * at the first line that is not blank, and hands the trimmed content to ParseLine. The form, the
 * header state and the entry count carry over between calls, so a reader serves one pass over one
 * stream. An error is kept as text in m_error, and once it is set Next gives no further entry.
 */
#include "PaletteReader.h"

#include "ColorText.h"
#include "NonTextInput.h"
#include "PaletteLines.h"
#include "PrintableText.h"

#include <cerrno>
#include <cstring>
#include <string_view>

namespace {

bool IsNumber(std::string_view word) {
    unsigned ignored;
    return ParseChannel(word, ignored);
}

// "R G B" at the start of a line, the way X11's rgb.txt begins its lines.
bool StartsWithThreeNumbers(std::string_view line) {
    // Each round drops the blanks, cuts off the word up to the next blank and tests it. "255 250
    // 250 snow" passes after three rounds, whatever follows; "255 250 snow" fails at the third.
    for (int i = 0; i < 3; ++i) {
        line = TrimSpaces(line);
        std::size_t end = 0;
        while (end < line.size() && line[end] != ' ' && line[end] != '\t')
            ++end;
        if (!IsNumber(line.substr(0, end)))
            return false;
        line.remove_prefix(end);
    }
    return true;
}

} // namespace

PaletteReader::PaletteReader(std::FILE* in, std::string displayName, WarningSink warn,
                             bool keepAlpha)
    : m_in(in), m_displayName(std::move(displayName)), m_warn(std::move(warn)),
      m_keepAlpha(keepAlpha) {}

// Storing the message is what puts the reader in its failed state, since Failed() only asks
// whether m_error has text. A second call replaces the first message.
void PaletteReader::Fail(long line, const std::string& what) {
    m_error = m_displayName + ":" + std::to_string(line) + ": " + what;
}

bool PaletteReader::FillBuffer() {
    m_pos = 0;
    m_end = std::fread(m_buffer, 1, sizeof m_buffer, m_in);
    // Only the first block that holds bytes is examined. Setting m_end to 0 on a refusal keeps
    // ReadLine from taking a line out of that block.
    if (!m_started && m_end > 0) {
        m_started = true;
        if (const char* what = DescribeNonText(std::string_view(m_buffer, m_end))) {
            m_error = m_displayName + ": " + what;
            m_end = 0;
        }
    }
    return m_end > 0;
}

bool PaletteReader::ReadLine() {
    m_line.clear();
    // Tells an empty line from the end of the input: a lone line end sets it and leaves m_line
    // empty. A last line without a line end counts too.
    bool any = false;
    for (;;) {
        if (m_pos == m_end && !FillBuffer())
            break;
        // The CR has already ended its line, so the LF of a CR LF pair is dropped at the next
        // read; the two may lie in different blocks. This comes before any is set, so a file that
        // ends in CR LF gives no extra empty line.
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
        // Appends, because a line longer than what is left of the block continues in the next one.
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
    // A read error stops the loop just as the end of the file does, and only ferror tells them
    // apart. The part of a line gathered so far is then given up.
    if (std::ferror(m_in)) {
        m_error = "tintora-cli: cannot read " + Quoted(m_displayName) + ": " + std::strerror(errno);
        return false;
    }
    if (!any)
        return false;
    ++m_lineNumber;
    return true;
}

// The two marker lines are tried first, then the shape of the line. Plain takes whatever is left,
// so Unknown is never returned and Next needs to ask only once. The line must not be empty, as
// first[0] is read without a check.
PaletteReader::Form PaletteReader::Recognise(std::string_view first) const {
    unsigned ignored;
    if (first == "GIMP Palette")
        return Form::Gimp;
    if (first == "JASC-PAL")
        return Form::Jasc;
    if (first[0] == ';' || ParseHexWord(first, 8, ignored))
        return Form::PaintNet;
    if (ParseHexWord(first, 6, ignored))
        return Form::LospecHex;
    if (first[0] == '!' || StartsWithThreeNumbers(first))
        return Form::X11;
    return Form::Plain;
}

// True means the line is used up as a header, even when its channels are refused: the loop in Next
// then stops on the error.
bool PaletteReader::ParseGimpHeader(std::string_view content) {
    if (StartsWith(content, "Name:")) {
        m_title = TrimSpaces(content.substr(5));
        return true;
    }
    if (StartsWith(content, "Columns:"))
        return true;
    if (!StartsWith(content, "Channels:"))
        return false;
    const std::string_view channels = TrimSpaces(content.substr(9));
    if (channels != "RGB" && channels != "RGBA")
        Fail(m_lineNumber, "channels " + Quoted(channels) + " (RGB or RGBA)");
    m_gimpAlpha = channels == "RGBA";
    return true;
}

void PaletteReader::ParseJascHeader(std::string_view content) {
    // The counter says which line is due: at 2 the version, at 1 the number of colours. Blank
    // lines do not get here, so they use up no step.
    if (m_jascHeaderLinesLeft == 2) {
        if (content != "0100")
            Fail(m_lineNumber, "expected the JASC-PAL version '0100', got " + Quoted(content));
    } else {
        unsigned count = 0;
        if (!ParseChannel(content, count) || count > 65536)
            Fail(m_lineNumber, "expected the number of colours, got " + Quoted(content));
        m_jascCount = static_cast<long>(count);
    }
    --m_jascHeaderLinesLeft;
}

void PaletteReader::NoteAlpha(unsigned alpha) {
    if (alpha == 255 || m_alphaNoted || m_keepAlpha)
        return;
    m_alphaNoted = true;
    if (m_warn)
        m_warn(m_lineNumber, "alpha " + std::to_string(alpha) +
                                 " ignored: the codes have no alpha (said once for the palette)");
}

// Callers may pass the same entry again, so what an earlier line left in it is reset first. A
// colour returns true from inside its case; a break goes to the error report at the end.
bool PaletteReader::ParseLine(std::string_view content, PaletteEntry& entry) {
    entry.name.clear();
    entry.namedByPosition = false;
    entry.alpha = 255;
    std::string error;
    std::string_view name;
    unsigned alpha = 255, argb = 0;
    switch (m_form) {
    case Form::Gimp:
        if (content[0] == '#' || ParseGimpHeader(content))
            return false;
        if (!ParseNumbersAndName(content, m_gimpAlpha, entry.color, alpha, name, error))
            break;
        NoteAlpha(alpha);
        entry.alpha = alpha;
        entry.name.assign(name);
        return true;
    case Form::X11:
        if (content[0] == '!' || content[0] == '#')
            return false;
        if (!ParseNumbersAndName(content, false, entry.color, alpha, name, error))
            break;
        entry.name.assign(name);
        return true;
    case Form::Jasc:
        if (m_jascHeaderLinesLeft > 0) {
            ParseJascHeader(content);
            return false;
        }
        // With a count of 2, the third colour line arrives when m_entries is 2 and is refused
        // before it is parsed.
        if (m_entries >= m_jascCount) {
            error = "more colours than the " + std::to_string(m_jascCount) +
                    " the JASC-PAL header gives";
            break;
        }
        if (!ParseNumbersAndName(content, false, entry.color, alpha, name, error))
            break;
        if (!name.empty()) {
            error = "expected 'R G B', got " + Quoted(content);
            break;
        }
        entry.namedByPosition = true;
        return true;
    case Form::PaintNet:
        if (content[0] == ';')
            return false;
        if (!ParseHexWord(content, 8, argb)) {
            error = "expected a colour AARRGGBB, got " + Quoted(content);
            break;
        }
        NoteAlpha(argb >> 24);
        entry.alpha = argb >> 24;
        // 80FF0010 gives alpha 128, red 255, green 0 and blue 16.
        entry.color = {(argb >> 16) & 0xFFu, (argb >> 8) & 0xFFu, argb & 0xFFu};
        entry.namedByPosition = true;
        return true;
    case Form::LospecHex:
        if (!ParseHexWord(content, 6, argb)) {
            error = "expected a colour rrggbb, got " + Quoted(content);
            break;
        }
        // Six digits fill 24 bits, so red needs no mask: FF8000 gives 255, 128 and 0.
        entry.color = {argb >> 16, (argb >> 8) & 0xFFu, argb & 0xFFu};
        entry.namedByPosition = true;
        return true;
    // Unknown only completes the switch, as Next settles the form before it calls this.
    case Form::Plain:
    case Form::Unknown:
        if (content[0] == '#' || StartsWith(content, "//"))
            return false;
        if (!ParseNameAndColor(content, name, entry.color, error))
            break;
        entry.name.assign(name);
        return true;
    }
    if (!error.empty())
        Fail(m_lineNumber, error);
    return false;
}

bool PaletteReader::Next(PaletteEntry& entry) {
    while (!Failed() && ReadLine()) {
        // Looked for in every line, while FillBuffer judges only the first block.
        if (m_line.find('\0') != std::string::npos) {
            Fail(m_lineNumber, "line holds a NUL byte: binary data, not a text palette");
            return false;
        }
        std::string_view line = m_line;
        // The mark has to go before the form is recognised, or "GIMP Palette" behind it would not
        // compare equal.
        if (m_lineNumber == 1 && StartsWith(line, "\xEF\xBB\xBF"))
            line.remove_prefix(3);
        const std::string_view content = TrimSpaces(line);
        if (content.empty())
            continue;
        // The GIMP and JASC marker lines carry nothing more and are consumed here. In the other
        // forms the first line may already be a colour, so it goes on to ParseLine.
        if (m_form == Form::Unknown) {
            m_form = Recognise(content);
            if (m_form == Form::Gimp)
                continue;
            if (m_form == Form::Jasc) {
                m_jascHeaderLinesLeft = 2;
                continue;
            }
        }
        if (ParseLine(content, entry)) {
            entry.line = m_lineNumber;
            entry.index = m_entries++;
            return true;
        }
    }
    // Too few colours show only at the end: a header that gives 16 fails here after 15. Too many
    // are caught in ParseLine.
    if (!Failed() && m_form == Form::Jasc && (m_jascHeaderLinesLeft > 0 || m_entries < m_jascCount))
        Fail(m_lineNumber, m_jascHeaderLinesLeft > 0
                               ? "the JASC-PAL header ends early"
                               : "the JASC-PAL header gives " + std::to_string(m_jascCount) +
                                     " colours, the file holds " + std::to_string(m_entries));
    return false;
}
