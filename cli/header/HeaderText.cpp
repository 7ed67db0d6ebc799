/*
 * Makes the text of a colour header from a style's patterns, in the order Begin, one Entry a
 * colour, End. The pieces share m_opened: the first Entry sets it and writes the style's open
 * line, and End writes the close line when it is set, so a header without colours gets no empty
 * enum.
 */
#include "header/HeaderText.h"

#include "HeaderFile.h"
#include "color/ColorText.h"

namespace {

std::string Comment(const Language& language, CommentForm form, Rgb888 c) {
    const std::string text =
        form == CommentForm::Hex
            ? HexColor(c)
            : std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b);
    return std::string(language.commentOpen) + text + std::string(language.commentClose);
}

// The pattern with {name}, {type} and {value} put in.
std::string Filled(std::string_view pattern, const std::string& name, std::string_view type,
                   const std::string& value) {
    std::string text;
    // A '{' with a '}' somewhere after it starts a field, and a field that is neither name nor
    // type counts as the value. Text put in is not scanned again. So "#define {name}  {value}"
    // with RED and 0xF800 gives "#define RED  0xF800".
    for (std::size_t i = 0; i < pattern.size();) {
        const std::size_t close = pattern.find('}', i);
        if (pattern[i] == '{' && close != std::string_view::npos) {
            const std::string_view field = pattern.substr(i + 1, close - i - 1);
            text += field == "name" ? name : field == "type" ? std::string(type) : value;
            i = close + 1;
        } else {
            text += pattern[i++];
        }
    }
    return text;
}

} // namespace

std::string HeaderText::Value(std::uint32_t code) const {
    if (m_style.value == HeaderValue::Code)
        return FormatCode(code, *m_code.format, m_code.decimal);
    PixelFields fields;
    UnpackPixel(*m_code.format, m_code.pixel, code, fields);
    // HexColor begins with '#', which gives way to 0x: "#F8FCF8" becomes "0xF8FCF8".
    return "0x" + HexColor(ShownColor(*m_code.format, fields)).substr(1);
}

std::string HeaderText::Begin() const {
    const Language& language = *m_style.language;
    std::string text;
    if (!m_legend.empty()) {
        text = language.legendOpen;
        for (const std::string& line : m_legend)
            text += std::string(language.legendLine) + line + "\n";
        text += language.legendClose;
    }
    if (!m_guard.empty())
        text += "#ifndef " + m_guard + "\n#define " + m_guard + "\n\n";
    // The include depends on the pattern: const names a type and needs it, define does not.
    if (m_style.entry.find("{type}") != std::string_view::npos && !language.typesInclude.empty())
        text += std::string(language.typesInclude) + "\n\n";
    return text;
}

std::string HeaderText::Entry(const std::string& name, std::uint32_t code, Rgb888 color) {
    const Language& language = *m_style.language;
    std::string line;
    if (!m_opened && !m_style.open.empty())
        line = std::string(m_style.open) + "\n";
    m_opened = true;
    line += LowerCaseLine(language, name);
    if (m_style.windowProgramsLine && m_code.format->storage == 16 && !m_code.decimal) {
        // The window program's own line, so the default can never drift from its Save.
        const CString saved = FormatHeaderLine(CString(name.data(), static_cast<int>(name.size())),
                                               static_cast<unsigned>(code));
        // The saved line's last character is left off, so that the comment can follow on the same
        // line and the LF comes once, at the return.
        line.append(saved.GetString(), static_cast<std::size_t>(saved.GetLength()) - 1);
    } else {
        line += Filled(m_style.entry, name, TypeFor(language, m_code.format->storage), Value(code));
    }
    if (m_comment != CommentForm::None)
        line += Comment(language, m_comment, color);
    return line + "\n";
}

std::string HeaderText::End() const {
    std::string text = m_opened && !m_style.close.empty() ? std::string(m_style.close) + "\n" : "";
    if (!m_guard.empty())
        text += "\n#endif /* " + m_guard + " */\n";
    return text;
}
