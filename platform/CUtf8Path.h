#pragma once

#include "CString.h"

#include <utility>

// A file path in UTF-8: the one spelling a path has in this program, from the file dialog or
// the command line to the system's file calls. A type of its own because a CString holds text
// in the system's ANSI code page (a colour name, a list line): such a text does not become a
// path without saying so.
class CUtf8Path {
public:
    CUtf8Path() = default;
    // Bytes that are UTF-8 already: a literal, an argument, a path a test made.
    CUtf8Path(const char* pszUtf8) : m_strUtf8(pszUtf8) {}
    // A CString known to hold UTF-8, such as a wide path converted for the layer.
    explicit CUtf8Path(CString strUtf8) : m_strUtf8(std::move(strUtf8)) {}

    const char* GetUtf8() const { return m_strUtf8.GetString(); }
    operator const char*() const { return GetUtf8(); }
    bool IsEmpty() const { return m_strUtf8.IsEmpty(); }

private:
    CString m_strUtf8;
};
