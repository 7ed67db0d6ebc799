#include "PaletteReader.h"

#include "ColourText.h"

#include <cerrno>
#include <cstring>
#include <string_view>

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

// The next run of non-blank characters; text keeps what follows it.
std::string_view TakeWord(std::string_view& text) {
    text = TrimSpaces(text);
    std::size_t end = 0;
    while (end < text.size() && !IsSpace(text[end]))
        ++end;
    const std::string_view word = text.substr(0, end);
    text.remove_prefix(end);
    return word;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

} // namespace

PaletteReader::PaletteReader(std::FILE* in, std::string displayName)
    : m_in(in), m_displayName(std::move(displayName)) {}

void PaletteReader::Fail(long line, const std::string& what) {
    m_error = m_displayName + ":" + std::to_string(line) + ": " + what;
}

bool PaletteReader::ReadLine() {
    m_line.clear();
    bool any = false;
    for (;;) {
        if (m_pos == m_end) {
            m_pos = 0;
            m_end = std::fread(m_buffer, 1, sizeof m_buffer, m_in);
            if (m_end == 0)
                break;
        }
        any = true;
        const char* start = m_buffer + m_pos;
        const void* newline = std::memchr(start, '\n', m_end - m_pos);
        const std::size_t n = newline ? static_cast<const char*>(newline) - start : m_end - m_pos;
        m_line.append(start, n);
        m_pos += n;
        if (newline) {
            ++m_pos;
            break;
        }
    }
    if (std::ferror(m_in)) {
        m_error = m_displayName + ": cannot read: " + std::strerror(errno);
        return false;
    }
    if (!any)
        return false;
    ++m_lineNumber;
    if (!m_line.empty() && m_line.back() == '\r')
        m_line.pop_back();
    return true;
}

bool PaletteReader::Next(PaletteEntry& entry) {
    while (!Failed() && ReadLine()) {
        if (m_line.find('\0') != std::string::npos) {
            Fail(m_lineNumber, "line holds a NUL byte");
            return false;
        }
        std::string_view line = m_line;
        if (m_form == Form::Unknown) {
            if (StartsWith(line, "\xEF\xBB\xBF"))
                line.remove_prefix(3);
            if (TrimSpaces(line) == "GIMP Palette") {
                m_form = Form::Gimp;
                continue;
            }
            m_form = Form::Plain;
            m_line.assign(line);
        }
        const std::string_view content = TrimSpaces(m_line);
        if (content.empty())
            continue;
        entry.line = m_lineNumber;
        if (m_form == Form::Gimp) {
            if (content[0] == '#' || StartsWith(content, "Name:") || StartsWith(content, "Columns:"))
                continue;
            return ParseGimpLine(entry);
        }
        if (StartsWith(content, "//"))
            continue;
        return ParsePlainLine(entry);
    }
    return false;
}

bool PaletteReader::ParseGimpLine(PaletteEntry& entry) {
    std::string_view rest = m_line;
    unsigned channels[3] = {};
    for (unsigned& channel : channels) {
        const std::string_view word = TakeWord(rest);
        if (!ParseChannel(word, channel)) {
            Fail(m_lineNumber, "expected 'R G B name', got '" + std::string(TrimSpaces(m_line)) + "'");
            return false;
        }
        if (channel > 255) {
            Fail(m_lineNumber, "channel value " + std::string(word) + " is above 255");
            return false;
        }
    }
    const std::string_view name = TrimSpaces(rest);
    if (name.empty() || !IsSpace(rest.front())) {
        Fail(m_lineNumber, name.empty() ? "colour without a name" : "expected 'R G B name', got '" +
                                                                        std::string(TrimSpaces(m_line)) + "'");
        return false;
    }
    entry.name.assign(name);
    entry.colour = {channels[0], channels[1], channels[2]};
    return true;
}

bool PaletteReader::ParsePlainLine(PaletteEntry& entry) {
    std::string_view rest = m_line;
    const std::string_view name = TakeWord(rest);
    const std::string_view colour = TrimSpaces(rest);
    if (colour.empty()) {
        Fail(m_lineNumber, "expected 'NAME COLOUR', got '" + std::string(name) + "'");
        return false;
    }
    std::string error;
    if (!ParseColour(colour, entry.colour, error)) {
        Fail(m_lineNumber, error);
        return false;
    }
    entry.name.assign(name);
    return true;
}
