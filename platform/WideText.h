#pragma once

#include "CString.h"

#include <cstddef>

// A UTF-16 copy of a text for the wide Win32 calls (Win32 only). Paths travel through the
// layer as UTF-8 and become UTF-16 only at the system's door, so no character is lost to the
// ANSI code page.
class CWideText {
public:
    CWideText() = default;
    ~CWideText();
    CWideText(CWideText&& other) noexcept;
    CWideText& operator=(CWideText&& other) noexcept;
    CWideText(const CWideText&) = delete;
    CWideText& operator=(const CWideText&) = delete;

    // False (and the system's error number in osError) when the text is not valid in the
    // code page. Running out of memory raises CMemoryException.
    bool FromUtf8(const char* psz, long& osError) {
        return From(65001 /* CP_UTF8 */, psz, osError);
    }
    // Texts of the program, in the system code page.
    void FromAnsi(const char* psz);
    // nLength characters that the caller fills through the pointer; a NUL follows them.
    wchar_t* SetLength(std::size_t nLength);
    void Append(const wchar_t* psz);

    const wchar_t* Get() const { return m_p ? m_p : L""; }
    std::size_t Length() const { return m_nLength; }

    // The text up to its first NUL.
    CString ToUtf8() const;

private:
    bool From(unsigned int codePage, const char* psz, long& osError);

    wchar_t* m_p = nullptr;
    std::size_t m_nLength = 0;
};
