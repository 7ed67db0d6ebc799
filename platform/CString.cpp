#include "CString.h"

#include <cstdarg>
#include <cstdio>
#include <new>

void CString::Format(const char* pszFormat, ...) {
    va_list args;
    va_start(args, pszFormat);
    va_list measure;
    va_copy(measure, args);
    const int needed = std::vsnprintf(nullptr, 0, pszFormat, measure);
    va_end(measure);
    if (needed < 0) {
        va_end(args);
        throw std::bad_alloc();
    }
    std::string result(static_cast<size_t>(needed), '\0');
    std::vsnprintf(result.data(), result.size() + 1, pszFormat, args);
    va_end(args);
    m_str.swap(result);
}

char* CString::GetBufferSetLength(int nLength) {
    m_str.assign(static_cast<size_t>(nLength < 0 ? 0 : nLength), '\0');
    return m_str.data();
}
