#include "HeaderFile.h"

#include "CStdioFile.h"

CString FormatHeaderLine(const CString& name, std::uint32_t code) {
    CString line;
    line.Format("#define %s  0x%.4X\n", name.GetString(), static_cast<unsigned>(code));
    return line;
}

void WriteHeaderFile(const char* pszPath, const CColorTable& table) {
    CStdioFile file(pszPath, CStdioFile::modeCreate | CStdioFile::modeWrite);
    for (int i = 0; i < table.m_nColorCount; ++i)
        file.WriteString(FormatHeaderLine(table.m_strColorNames[i], table.m_dwColorCodes[i]));
    file.Close();
}
