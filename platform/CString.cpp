/*
 * Manages a malloc buffer that is either null or holds the content plus a NUL, with the length
 * kept beside it. Operations that build new content allocate first and free the old buffer last,
 * so a CMemoryException leaves the string unchanged and a source inside the old buffer can still
 * be read.
 */
#include "CString.h"

#include "CException.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// A buffer for nLength bytes and the terminating NUL; running out of memory raises.
char* Allocate(int nLength) {
    if (nLength < 0)
        throw CMemoryException();
    char* p = static_cast<char*>(std::malloc(static_cast<std::size_t>(nLength) + 1));
    if (!p)
        throw CMemoryException();
    p[nLength] = '\0';
    return p;
}

} // namespace

CString::CString(const char* psz) {
    if (psz)
        Assign(psz, static_cast<int>(std::strlen(psz)));
}

CString::~CString() {
    std::free(m_pch);
}

CString& CString::operator=(const CString& other) {
    if (this != &other)
        Assign(other.m_pch, other.m_nLength);
    return *this;
}

CString& CString::operator=(CString&& other) noexcept {
    // Without this test a self-move would free the buffer it is about to keep.
    if (this != &other) {
        std::free(m_pch);
        m_pch = other.m_pch;
        m_nLength = other.m_nLength;
        other.m_pch = nullptr;
        other.m_nLength = 0;
    }
    return *this;
}

void CString::Assign(const char* pch, int nLength) {
    char* p = nullptr;
    // A zero or negative length stores null and copies nothing, so pch may be null then.
    if (nLength > 0) {
        p = Allocate(nLength);
        std::memcpy(p, pch, static_cast<std::size_t>(nLength));
    }
    std::free(m_pch);
    m_pch = p;
    m_nLength = nLength > 0 ? nLength : 0;
}

void CString::Empty() {
    std::free(m_pch);
    m_pch = nullptr;
    m_nLength = 0;
}

CString& CString::operator+=(const CString& other) {
    if (other.m_nLength == 0)
        return *this;
    // Keeps the sum at 0x7FFFFFFE or less, so that the length plus its NUL still fits an int;
    // subtracting avoids an overflow in the test itself.
    if (other.m_nLength > 0x7FFFFFFE - m_nLength)
        throw CMemoryException();
    const int length = m_nLength + other.m_nLength;
    char* p = Allocate(length);
    std::memcpy(p, GetString(), static_cast<std::size_t>(m_nLength));
    std::memcpy(p + m_nLength, other.m_pch, static_cast<std::size_t>(other.m_nLength));
    std::free(m_pch);
    m_pch = p;
    m_nLength = length;
    return *this;
}

bool operator==(const CString& a, const CString& b) {
    // Lengths are compared first, so memcmp reads no further than either buffer, and bytes after
    // an embedded NUL count too.
    return a.m_nLength == b.m_nLength &&
           std::memcmp(a.GetString(), b.GetString(), static_cast<std::size_t>(a.m_nLength)) == 0;
}

namespace {

// On Windows the system's own printf, so the program carries no second implementation.
int CountFormatted(const char* pszFormat, va_list args) {
#ifdef _WIN32
    return _vscprintf(pszFormat, args);
#else
    return std::vsnprintf(nullptr, 0, pszFormat, args);
#endif
}

void PrintFormatted(char* buffer, std::size_t size, const char* pszFormat, va_list args) {
#ifdef _WIN32
    _vsnprintf(buffer, size, pszFormat, args);
#else
    std::vsnprintf(buffer, size, pszFormat, args);
#endif
}

} // namespace

void CString::Format(const char* pszFormat, ...) {
    va_list args;
    va_start(args, pszFormat);
    // Counting uses up a va_list, so it runs on a copy and args stays fresh for printing. For "%d"
    // with 42, needed is 2 and 3 bytes are allocated.
    va_list measure;
    va_copy(measure, args);
    const int needed = CountFormatted(pszFormat, measure);
    va_end(measure);
    if (needed < 0) {
        va_end(args);
        throw CMemoryException();
    }
    char* p = Allocate(needed);
    PrintFormatted(p, static_cast<std::size_t>(needed) + 1, pszFormat, args);
    va_end(args);
    p[needed] = '\0';
    std::free(m_pch);
    m_pch = p;
    m_nLength = needed;
}

// A negative length counts as 0, which still yields a buffer of one NUL. The bytes start as zeros,
// and the pointer is good until the content is next replaced.
char* CString::GetBufferSetLength(int nLength) {
    char* p = Allocate(nLength < 0 ? 0 : nLength);
    std::memset(p, 0, static_cast<std::size_t>(nLength < 0 ? 0 : nLength));
    std::free(m_pch);
    m_pch = p;
    m_nLength = nLength < 0 ? 0 : nLength;
    return m_pch;
}
