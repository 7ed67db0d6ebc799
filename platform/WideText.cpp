/*
 * Owns one malloc'ed, NUL-terminated UTF-16 buffer with its length, and converts text into and out
 * of it. Growth and cuts go through SetLength, which Append and the converters call for room
 * before they fill it. The Win32 converters run twice: first to count, then to write.
 */
#include "WideText.h"

#include "CException.h"

#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <cwchar>

CWideText::~CWideText() {
    std::free(m_p);
}

CWideText::CWideText(CWideText&& other) noexcept : m_p(other.m_p), m_nLength(other.m_nLength) {
    other.m_p = nullptr;
    other.m_nLength = 0;
}

CWideText& CWideText::operator=(CWideText&& other) noexcept {
    if (this != &other) {
        std::free(m_p);
        m_p = other.m_p;
        m_nLength = other.m_nLength;
        other.m_p = nullptr;
        other.m_nLength = 0;
    }
    return *this;
}

// realloc keeps the text so far. When it fails the old block is still owned by m_p, so the throw
// leaves the object unchanged.
wchar_t* CWideText::SetLength(std::size_t nLength) {
    wchar_t* p = static_cast<wchar_t*>(std::realloc(m_p, (nLength + 1) * sizeof(wchar_t)));
    if (!p)
        throw CMemoryException();
    m_p = p;
    m_nLength = nLength;
    m_p[nLength] = L'\0';
    return m_p;
}

void CWideText::Append(const wchar_t* psz) {
    const std::size_t old = m_nLength;
    const std::size_t more = std::wcslen(psz);
    // The old length is saved first because SetLength overwrites it. SetLength may also move the
    // block, so psz must not point into this object's own text.
    std::wmemcpy(SetLength(old + more) + old, psz, more);
}

bool CWideText::From(unsigned int codePage, const char* psz, long& osError) {
    const DWORD flags = codePage == CP_UTF8 ? MB_ERR_INVALID_CHARS : 0;
    const int length = static_cast<int>(std::strlen(psz));
    // MultiByteToWideChar reports a length of 0 as an error, so empty text is settled here.
    if (length == 0) {
        SetLength(0);
        return true;
    }
    const int needed = ::MultiByteToWideChar(codePage, flags, psz, length, nullptr, 0);
    if (needed <= 0) {
        osError = static_cast<long>(::GetLastError());
        return false;
    }
    ::MultiByteToWideChar(codePage, flags, psz, length, SetLength(static_cast<std::size_t>(needed)),
                          needed);
    return true;
}

void CWideText::FromAnsi(const char* psz) {
    long ignored = 0;
    if (!From(CP_ACP, psz, ignored))
        SetLength(0);
}

CString CWideText::ToUtf8() const {
    const int length = static_cast<int>(std::wcslen(Get()));
    // This also catches a null m_p, which Get() reads as empty.
    if (length == 0)
        return CString();
    const int needed = ::WideCharToMultiByte(CP_UTF8, 0, m_p, length, nullptr, 0, nullptr, nullptr);
    CString text;
    if (needed > 0)
        ::WideCharToMultiByte(CP_UTF8, 0, m_p, length, text.GetBufferSetLength(needed), needed,
                              nullptr, nullptr);
    return text;
}
