/*
 * Appends named codes to a table of fixed capacity and formats an entry for the list.
 */
#include "ColorTable.h"

bool CColorTable::Append(const CString& name, std::uint16_t code) {
    if (IsFull())
        return false;
    const int n = m_nColorCount;
    m_strColorNames[n] = name;
    m_dwColorCodes[n] = code;
    // Raised last, once the slot is filled.
    m_nColorCount = n + 1;
    return true;
}

CString FormatListLine(const CString& name, std::uint32_t code) {
    CString line;
    // Four digits at least: 0x1F is shown as 0x001F.
    line.Format("%s: 0x%.4X", name.GetString(), static_cast<unsigned>(code));
    return line;
}
