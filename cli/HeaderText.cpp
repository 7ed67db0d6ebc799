/*
 * Builds the text of a colour header in three stages: Begin for the legend, guard and include,
 * Entry for one colour, End for what is still open. The pieces are returned as strings, so the
 * caller must keep that order and write them out itself. The style set at construction decides the
 * form of the entries. Entry and End share a flag that tells whether an enum's brace has been
 * opened.
 */
#include "HeaderText.h"

#include "ColorText.h"
#include "HeaderFile.h"

#include <cstdio>

namespace {

// Expects Hex or Decimal: None would come out as decimal, so Entry tests for it first. The longest
// text, for 255, 255, 255, has 20 characters and fits the buffer.
std::string Comment(CommentForm form, Rgb888 c) {
    char text[32];
    if (form == CommentForm::Hex)
        std::snprintf(text, sizeof text, " /* #%.2X%.2X%.2X */", c.r, c.g, c.b);
    else
        std::snprintf(text, sizeof text, " /* %u, %u, %u */", c.r, c.g, c.b);
    return text;
}

bool HasLowerCase(const std::string& name) {
    for (char c : name)
        if (c >= 'a' && c <= 'z')
            return true;
    return false;
}

} // namespace

std::string HeaderText::Number(std::uint32_t code) const {
    return FormatCode(code, m_format, m_decimal);
}

std::string HeaderText::TypeName() const {
    // A storage of 24 bits fails both tests and gets uint32_t.
    return m_format.storage <= 8 ? "uint8_t" : m_format.storage <= 16 ? "uint16_t" : "uint32_t";
}

std::string HeaderText::RustTypeName() const {
    return m_format.storage <= 8 ? "u8" : m_format.storage <= 16 ? "u16" : "u32";
}

std::string HeaderText::Begin() const {
    std::string text;
    if (!m_legend.empty()) {
        const bool rust = m_style == HeaderStyle::Rust;
        text = rust ? "" : "/*\n";
        for (const std::string& line : m_legend)
            text += (rust ? "// " : " * ") + line + "\n";
        text += rust ? "\n" : " */\n\n";
    }
    if (!m_guard.empty())
        text += "#ifndef " + m_guard + "\n#define " + m_guard + "\n\n";
    // Entry writes fixed-width type names in these two styles: plain ones for C and C++, std::
    // ones for C++ alone.
    if (m_style == HeaderStyle::Const)
        text += "#include <stdint.h>\n\n";
    else if (m_style == HeaderStyle::Constexpr)
        text += "#include <cstdint>\n\n";
    return text;
}

std::string HeaderText::Entry(const std::string& name, std::uint32_t code, Rgb888 color) {
    std::string line;
    switch (m_style) {
    case HeaderStyle::Define:
        if (m_format.storage == 16 && !m_decimal) {
            // The window program's own line, so the default can never drift from its Save.
            const CString saved = FormatHeaderLine(
                CString(name.data(), static_cast<int>(name.size())), static_cast<unsigned>(code));
            // Cuts the last character, the line's end, so that a comment can still follow; the LF
            // is added at the return.
            line.assign(saved.GetString(), static_cast<std::size_t>(saved.GetLength()) - 1);
        } else {
            line = "#define " + name + "  " + Number(code);
        }
        break;
    case HeaderStyle::Const:
        line = "static const " + TypeName() + " " + name + " = " + Number(code) + ";";
        break;
    case HeaderStyle::Constexpr:
        line = "constexpr std::" + TypeName() + " " + name + " = " + Number(code) + ";";
        break;
    case HeaderStyle::Enum:
        // Only the first entry writes the brace, and End closes it only when the flag is set, so
        // an empty palette gives no enum at all.
        if (!m_enumOpen)
            line = "enum {\n";
        m_enumOpen = true;
        line += "    " + name + " = " + Number(code) + ",";
        break;
    case HeaderStyle::Rust:
        // Palette names keep their case; rustc would warn about every lower-case one.
        if (HasLowerCase(name))
            line = "#[allow(non_upper_case_globals)]\n";
        line += "pub const " + name + ": " + RustTypeName() + " = " + Number(code) + ";";
        break;
    case HeaderStyle::Lvgl: {
        // LVGL keeps the top bits of each channel; the colour the display shows has the code's
        // fields as its top bits, so LVGL makes exactly this code from it.
        PixelFields fields;
        UnpackPixel(m_format, m_pixel, code, fields);
        const Rgb888 shown = ShownColor(m_format, fields);
        char hex[8];
        std::snprintf(hex, sizeof hex, "%.2X%.2X%.2X", shown.r, shown.g, shown.b);
        line = "#define " + name + "  lv_color_hex(0x" + hex + ")";
        break;
    }
    }
    // The comment shows the palette's colour as given, not one worked back from the code.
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
