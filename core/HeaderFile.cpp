#include "HeaderFile.h"

#include "CStdioFile.h"

namespace {

// What follows the name on every line: two spaces, the code as "0x%.4X", LF. Written by hand,
// so that saving costs no formatting and no allocation per line.
class LineEnd {
public:
    explicit LineEnd(std::uint32_t code) {
        static const char digits[] = "0123456789ABCDEF";
        int count = 4;
        while (count < 8 && (code >> (4 * count)) != 0)
            ++count;
        char* p = m_text;
        *p++ = ' ';
        *p++ = ' ';
        *p++ = '0';
        *p++ = 'x';
        for (int shift = 4 * (count - 1); shift >= 0; shift -= 4)
            *p++ = digits[(code >> shift) & 0xF];
        *p++ = '\n';
        *p = '\0';
    }
    const char* Text() const { return m_text; }

private:
    char m_text[14];
};

constexpr char kDirective[] = "#define ";

} // namespace

CString FormatHeaderLine(const CString& name, std::uint32_t code) {
    CString line(kDirective);
    line += name.GetString(); // up to a NUL, as the file gets it
    line += LineEnd(code).Text();
    return line;
}

void WriteHeaderFile(const CUtf8Path& path, const CColorTable& table) {
    CStdioFile file(path, CStdioFile::modeCreate | CStdioFile::modeWrite);
    for (int i = 0; i < table.m_nColorCount; ++i) {
        file.WriteString(kDirective);
        file.WriteString(table.m_strColorNames[i]);
        file.WriteString(LineEnd(table.m_dwColorCodes[i]).Text());
    }
    file.Close();
}
