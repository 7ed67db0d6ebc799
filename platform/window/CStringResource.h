#pragma once

#include <windows.h>

// A string of the program's resources as the wide text stored there, so that its German
// letters survive any system code page. Empty when the string is missing.
class CStringResource {
public:
    explicit CStringResource(UINT nID);
    ~CStringResource();
    CStringResource(const CStringResource&) = delete;
    CStringResource& operator=(const CStringResource&) = delete;

    bool IsEmpty() const { return m_nLength == 0; }
    operator const wchar_t*() const { return m_psz ? m_psz : L""; }

private:
    wchar_t* m_psz = nullptr;
    int m_nLength = 0;
};
