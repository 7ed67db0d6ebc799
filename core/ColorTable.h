#pragma once

#include "CString.h"

#include <cstdint>

// The colours named in one run, in the order they were added. Entries are only appended.
struct CColorTable {
    static constexpr int kCapacity = 50;

    std::int32_t m_nColorCount = 0;
    std::uint32_t m_dwColorCodes[kCapacity];
    CString m_strColorNames[kCapacity];
    CString m_strName; // the name of the entry being added

    void Reset() { m_nColorCount = 0; }
    bool IsFull() const { return m_nColorCount >= kCapacity; }

    // Stores the entry in the next slot; refused, with nothing changed, when the table is full.
    bool Append(const CString& name, std::uint16_t code);
};

// The entry's line in the list: "<name>: 0x<4 hex digits>".
CString FormatListLine(const CString& name, std::uint32_t code);
