#pragma once

// Narrow string in the system code page: any length, bytes 0x80-0xFF kept as they are.
// Its own heap buffer keeps the program free of the standard library's string machinery.
class CString {
public:
    CString() = default;
    CString(const char* psz);
    CString(const char* pch, int nLength) { Assign(pch, nLength); }
    CString(const CString& other) { Assign(other.m_pch, other.m_nLength); }
    CString(CString&& other) noexcept : m_pch(other.m_pch), m_nLength(other.m_nLength) {
        other.m_pch = nullptr;
        other.m_nLength = 0;
    }
    ~CString();

    CString& operator=(const CString& other);
    CString& operator=(CString&& other) noexcept;

    int GetLength() const { return m_nLength; }
    bool IsEmpty() const { return m_nLength == 0; }
    void Empty();
    const char* GetString() const { return m_pch ? m_pch : ""; }
    operator const char*() const { return GetString(); }

    CString& operator+=(const CString& other);
    friend bool operator==(const CString& a, const CString& b);
    friend bool operator!=(const CString& a, const CString& b) { return !(a == b); }

    // printf-style; the result may be of any length. Pass user text only as an argument.
    void Format(const char* pszFormat, ...) __attribute__((format(printf, 2, 3)));

    // Replaces the content with nLength bytes that the caller fills through the pointer.
    char* GetBufferSetLength(int nLength);

private:
    void Assign(const char* pch, int nLength);

    char* m_pch = nullptr; // nullptr or nLength + 1 bytes, NUL-terminated
    int m_nLength = 0;
};
