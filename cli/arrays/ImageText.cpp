#include "arrays/ImageText.h"

namespace {

bool HasLowerCase(const std::string& name) {
    for (char c : name)
        if (c >= 'a' && c <= 'z')
            return true;
    return false;
}

// Outside AVR there is no flash attribute to give: PROGMEM then stands for nothing.
const char kProgmemBlock[] = "#if defined(__AVR__)\n"
                             "#include <avr/pgmspace.h>\n"
                             "#elif !defined(PROGMEM)\n"
                             "#define PROGMEM\n"
                             "#endif\n\n";

const char kLvglIncludes[] = "#if defined(LV_LVGL_H_INCLUDE_SIMPLE)\n"
                             "#include \"lvgl.h\"\n"
                             "#else\n"
                             "#include \"lvgl/lvgl.h\"\n"
                             "#endif\n\n"
                             "#ifndef LV_ATTRIBUTE_MEM_ALIGN\n"
                             "#define LV_ATTRIBUTE_MEM_ALIGN\n"
                             "#endif\n\n";

// A legend line cut at spaces into lines that fit column 100 with the comment's lead; the
// lines after the first indented by two more spaces.
std::vector<std::string> Wrapped(const std::string& line, std::size_t width) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    std::string indent;
    while (line.size() - start + indent.size() > width) {
        const std::size_t room = width - indent.size();
        std::size_t cut = line.rfind(' ', start + room);
        if (cut == std::string::npos || cut <= start)
            cut = line.find(' ', start + room); // a word longer than a line stays whole
        if (cut == std::string::npos)
            break;
        lines.push_back(indent + line.substr(start, cut - start));
        start = cut + 1;
        indent = "  ";
    }
    lines.push_back(indent + line.substr(start));
    return lines;
}

} // namespace

std::string ImageText::ElementType(unsigned bits) const {
    if (m_form == ImageForm::Rust)
        return bits == 16 ? "u16" : "u8";
    return bits == 16 ? "uint16_t" : "uint8_t";
}

unsigned ImageText::WrittenBits(const PictureArray& array) const {
    return m_form == ImageForm::Lvgl || m_form == ImageForm::Binary ? 8 : array.elementBits;
}

std::vector<std::string> ImageText::NamesOf(const std::string& name) const {
    std::vector<std::string> names = {name, name + "_WIDTH", name + "_HEIGHT"};
    if (m_form == ImageForm::Lvgl)
        names.push_back(name + "_map");
    return names;
}

std::string ImageText::Begin() const {
    if (m_form == ImageForm::Binary)
        return {};
    const bool rust = m_form == ImageForm::Rust;
    std::string text;
    if (!m_legend.empty()) {
        text = rust ? "" : "/*\n";
        const std::string lead = rust ? "// " : " * ";
        for (const std::string& line : m_legend)
            for (const std::string& part : Wrapped(line, 100 - lead.size()))
                text += lead + part + "\n";
        text += rust ? "\n" : " */\n\n";
    }
    if (!m_guard.empty())
        text += "#ifndef " + m_guard + "\n#define " + m_guard + "\n\n";
    if (m_form == ImageForm::C || m_form == ImageForm::Cpp)
        text += "#include <stdint.h>\n\n";
    if (m_progmem)
        text += kProgmemBlock;
    if (m_form == ImageForm::Lvgl)
        text += kLvglIncludes;
    return text;
}

std::string ImageText::ArrayBegin(const PictureArray& a) const {
    const std::string w = std::to_string(a.width), h = std::to_string(a.height);
    const std::string count =
        std::to_string(m_form == ImageForm::Lvgl ? a.elements * (a.elementBits / 8) : a.elements);
    const std::string flash = m_progmem ? " PROGMEM" : "";
    switch (m_form) {
    case ImageForm::C:
        return "#define " + a.name + "_WIDTH " + w + "\n#define " + a.name + "_HEIGHT " + h +
               "\nstatic const " + ElementType(a.elementBits) + " " + a.name + "[" + count + "]" +
               flash + " = {\n";
    case ImageForm::Cpp:
        return "constexpr unsigned " + a.name + "_WIDTH = " + w + ";\nconstexpr unsigned " +
               a.name + "_HEIGHT = " + h + ";\nconstexpr " + ElementType(a.elementBits) + " " +
               a.name + "[" + count + "]" + flash + " = {\n";
    case ImageForm::Rust: {
        const std::string allow = HasLowerCase(a.name) ? "#[allow(non_upper_case_globals)]\n" : "";
        return allow + "pub const " + a.name + "_WIDTH: usize = " + w + ";\n" + allow +
               "pub const " + a.name + "_HEIGHT: usize = " + h + ";\n" + allow + "pub static " +
               a.name + ": [" + ElementType(a.elementBits) + "; " + count + "] = [\n";
    }
    case ImageForm::Lvgl:
        return "#define " + a.name + "_WIDTH " + w + "\n#define " + a.name + "_HEIGHT " + h +
               "\nstatic const LV_ATTRIBUTE_MEM_ALIGN uint8_t " + a.name + "_map[" + count +
               "] = {\n";
    case ImageForm::Binary:
        break;
    }
    return {};
}

std::string ImageText::ArrayEnd(const PictureArray& a) const {
    switch (m_form) {
    case ImageForm::C:
    case ImageForm::Cpp:
        return "};\n";
    case ImageForm::Rust:
        return "];\n";
    case ImageForm::Lvgl:
        return "};\n\nconst lv_image_dsc_t " + a.name +
               " = {\n"
               "    .header.magic = LV_IMAGE_HEADER_MAGIC,\n"
               "    .header.cf = " +
               a.lvglFormat +
               ",\n"
               "    .header.flags = 0,\n"
               "    .header.w = " +
               std::to_string(a.width) + ",\n    .header.h = " + std::to_string(a.height) +
               ",\n    .header.stride = " + std::to_string(a.rowBytes) +
               ",\n    .data_size = sizeof(" + a.name + "_map),\n    .data = " + a.name +
               "_map,\n};\n";
    case ImageForm::Binary:
        break;
    }
    return {};
}

std::string ImageText::End() const {
    if (m_guard.empty())
        return {};
    return "\n#endif /* " + m_guard + " */\n";
}
