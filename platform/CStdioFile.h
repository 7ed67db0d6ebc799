#pragma once

#include "CFileException.h"
#include "CString.h"
#include "FileBackend.h"

#include <cstddef>

// Buffered text file, write only: every LF reaches the file as CR LF, on every host, unless
// opened with typeBinary.
class CStdioFile {
public:
    enum OpenFlags : unsigned int {
        modeWrite = 0x0001,
        modeCreate = 0x1000,
        typeBinary = 0x8000, // bytes as given: no CR before LF
    };

    CStdioFile() = default;
    // Opens like Open and raises the failure as a CFileException.
    CStdioFile(const char* pszFileName, unsigned int nOpenFlags);
    ~CStdioFile() { Abort(); }

    CStdioFile(const CStdioFile&) = delete;
    CStdioFile& operator=(const CStdioFile&) = delete;

    // modeCreate | modeWrite, optionally | typeBinary: create or truncate, exclusive. The error
    // names the path as passed.
    bool Open(const char* pszFileName, unsigned int nOpenFlags, CFileException* pError);

    // Write and close failures raise diskFull with the file's full path.
    void WriteString(const char* psz);
    void Close();

    // Releases the file without raising anything.
    void Abort();

    static constexpr std::size_t kBufferSize = 4096;

private:
    void Flush();
    [[noreturn]] void FailWrite(long osError);

    FileBackend::Handle m_hFile = FileBackend::kInvalid;
    CString m_strFullPath;
    std::size_t m_nUsed = 0;
    bool m_bBinary = false;
    char m_buffer[kBufferSize];
};
