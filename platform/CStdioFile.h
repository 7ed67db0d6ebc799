#pragma once

#include "CFileException.h"
#include "CString.h"
#include "CUtf8Path.h"
#include "FileBackend.h"

#include <cstddef>

// Buffered text file, write only: every LF reaches the file as CR LF, on every host, unless
// opened with typeBinary. The path is followed to its file once, at Open; the
// content goes to a temporary file beside that file and replaces it only when Close succeeds,
// so a link stays a link, and a file that is not closed, or fails, stays as it was. Devices
// and FIFOs are written where they are.
class CStdioFile {
public:
    enum OpenFlags : unsigned int {
        modeWrite = 0x0001,
        modeCreate = 0x1000,
        typeBinary = 0x8000, // bytes as given: no CR before LF
    };

    CStdioFile() = default;
    // Opens like Open and raises the failure as a CFileException.
    CStdioFile(const CUtf8Path& fileName, unsigned int nOpenFlags);
    ~CStdioFile() { Abort(); }

    CStdioFile(const CStdioFile&) = delete;
    CStdioFile& operator=(const CStdioFile&) = delete;

    // modeCreate | modeWrite, optionally | typeBinary: create or replace. An existing file
    // is held exclusively until Close. The error names the path as passed.
    bool Open(const CUtf8Path& fileName, unsigned int nOpenFlags, CFileException* pError);

    // Failures raise the file's full path: diskFull when there is no room, else, for a write
    // or close, genericException with the system's error; a failure to put the new file in
    // the target's place raises the cause of the system's error.
    void WriteString(const char* psz);
    // The bytes as they are, NUL bytes too, whatever the type: for binary files.
    void Write(const void* data, std::size_t size);
    void Close();

    // Drops what was written and lets go of the target; allocates nothing, raises nothing.
    void Abort() noexcept;

    static constexpr std::size_t kBufferSize = 4096;

private:
    void Flush();
    static CFileException::Cause WriteFailure(long osError);
    [[noreturn]] void Fail(CFileException::Cause cause, long osError);

    FileBackend::Handle m_hFile = FileBackend::kInvalid;
    FileBackend::Target m_target;
    FileBackend::HostPath m_tempPath;
    bool m_bTemporary = false; // false when writing straight into a device
    std::size_t m_nUsed = 0;
    bool m_bBinary = false;
    char m_buffer[kBufferSize];
};
