#pragma once

#include "CFileException.h"
#include "CString.h"
#include "FileBackend.h"

#include <cstddef>

// Buffered text file, write only: every LF reaches the file as CR LF, on every host, unless
// opened with typeBinary. Paths are UTF-8. The content goes to a temporary file beside the
// target and replaces the target only when Close succeeds; a file that is not closed, or
// fails, leaves the target as it was. Devices are written where they are.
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

    // modeCreate | modeWrite, optionally | typeBinary: create or replace. An existing target
    // is held exclusively until Close. The error names the path as passed.
    bool Open(const char* pszFileName, unsigned int nOpenFlags, CFileException* pError);

    // Write and close failures raise diskFull with the file's full path; a failure to put the
    // new file in the target's place raises the cause of the system's error.
    void WriteString(const char* psz);
    void Close();

    // Drops what was written and lets go of the target, without raising anything.
    void Abort();

    static constexpr std::size_t kBufferSize = 4096;

private:
    void Flush();
    [[noreturn]] void Fail(CFileException::Cause cause, long osError);

    FileBackend::Handle m_hFile = FileBackend::kInvalid;
    FileBackend::Target m_target;
    CString m_strFileName;
    CString m_strTempPath; // empty when writing straight into a device
    std::size_t m_nUsed = 0;
    bool m_bBinary = false;
    char m_buffer[kBufferSize];
};
