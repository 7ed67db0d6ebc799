#pragma once

#include <string>

#ifdef _WIN32
#include <windows.h> // LoadString is a macro there; every user must see the same name
#endif

// Narrow string in the system code page: any length, embedded bytes 0x80-0xFF kept as they are.
class CString {
public:
    CString() = default;
    CString(const char* psz) : m_str(psz ? psz : "") {}
    CString(const char* pch, int nLength) : m_str(pch, static_cast<size_t>(nLength)) {}

    int GetLength() const { return static_cast<int>(m_str.size()); }
    bool IsEmpty() const { return m_str.empty(); }
    void Empty() { m_str.clear(); }
    const char* GetString() const { return m_str.c_str(); }
    operator const char*() const { return m_str.c_str(); }

    CString& operator+=(const CString& other) {
        m_str += other.m_str;
        return *this;
    }
    friend bool operator==(const CString& a, const CString& b) { return a.m_str == b.m_str; }
    friend bool operator!=(const CString& a, const CString& b) { return a.m_str != b.m_str; }

    // printf-style; the result may be of any length. Pass user text only as an argument.
    void Format(const char* pszFormat, ...) __attribute__((format(printf, 2, 3)));

    // Replaces the content with nLength bytes that the caller fills through the pointer.
    char* GetBufferSetLength(int nLength);

    // Loads a string resource of the running module; empty when it is missing.
    bool LoadString(unsigned int nID);

private:
    std::string m_str;
};
