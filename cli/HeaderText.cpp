#include "HeaderText.h"

#include "ColorText.h"
#include "HeaderFile.h"

#include <cstdio>

namespace {

std::string Comment(CommentForm form, Rgb888 c) {
    char text[32];
    if (form == CommentForm::Hex)
        std::snprintf(text, sizeof text, " /* #%.2X%.2X%.2X */", c.r, c.g, c.b);
    else
        std::snprintf(text, sizeof text, " /* %u, %u, %u */", c.r, c.g, c.b);
    return text;
}

} // namespace

bool ParseHeaderStyle(std::string_view word, HeaderStyle& style) {
    const struct {
        std::string_view word;
        HeaderStyle style;
    } styles[] = {{"define", HeaderStyle::Define},
                  {"const", HeaderStyle::Const},
                  {"constexpr", HeaderStyle::Constexpr},
                  {"enum", HeaderStyle::Enum},
                  {"rust", HeaderStyle::Rust}};
    for (const auto& s : styles)
        if (word == s.word) {
            style = s.style;
            return true;
        }
    return false;
}

std::string HeaderText::Begin() const {
    std::string text;
    if (!m_guard.empty())
        text = "#ifndef " + m_guard + "\n#define " + m_guard + "\n\n";
    if (m_style == HeaderStyle::Const)
        text += "#include <stdint.h>\n\n";
    else if (m_style == HeaderStyle::Constexpr)
        text += "#include <cstdint>\n\n";
    return text;
}

std::string HeaderText::Entry(const std::string& name, std::uint16_t code, Rgb888 color) {
    std::string line;
    switch (m_style) {
    case HeaderStyle::Define: {
        // The window program's own line, so the default can never drift from its Save.
        const CString saved =
            FormatHeaderLine(CString(name.data(), static_cast<int>(name.size())), code);
        line.assign(saved.GetString(), static_cast<std::size_t>(saved.GetLength()) - 1);
        break;
    }
    case HeaderStyle::Const:
        line = "static const uint16_t " + name + " = " + FormatCode(code) + ";";
        break;
    case HeaderStyle::Constexpr:
        line = "constexpr std::uint16_t " + name + " = " + FormatCode(code) + ";";
        break;
    case HeaderStyle::Enum:
        if (!m_enumOpen)
            line = "enum {\n";
        m_enumOpen = true;
        line += "    " + name + " = " + FormatCode(code) + ",";
        break;
    case HeaderStyle::Rust:
        line = "pub const " + name + ": u16 = " + FormatCode(code) + ";";
        break;
    }
    if (m_comment != CommentForm::None)
        line += Comment(m_comment, color);
    return line + "\n";
}

std::string HeaderText::End() const {
    std::string text = m_enumOpen ? "};\n" : "";
    if (!m_guard.empty())
        text += "\n#endif /* " + m_guard + " */\n";
    return text;
}
