#pragma once

#include "WideText.h"

#include <windows.h>

// A string of the program's resources as the wide text stored there, so that its German
// letters survive any system code page. Empty when the string is missing.
class CStringResource {
public:
    explicit CStringResource(UINT nID);

    bool IsEmpty() const { return m_text.Length() == 0; }
    operator const wchar_t*() const { return m_text.Get(); }

private:
    CWideText m_text;
};
