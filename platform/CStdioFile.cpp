/*
 * Collects output in a fixed buffer and passes it to FileBackend, with a temporary file standing
 * in for a regular target until Close. Open sets up the handle, WriteString and Write fill the
 * buffer and call Flush when room runs out, and Close flushes the rest and puts the new file in
 * place. Failures after Open go through Fail, which aborts before it throws.
 */
#include "CStdioFile.h"

CStdioFile::CStdioFile(const CUtf8Path& fileName, unsigned int nOpenFlags) {
    CFileException error;
    if (!Open(fileName, nOpenFlags, &error))
        throw error;
}

bool CStdioFile::Open(const CUtf8Path& fileName, unsigned int nOpenFlags, CFileException* pError) {
    // A file still open from before is dropped, along with its temporary file.
    Abort();
    long osError = 0;
    if ((nOpenFlags & ~typeBinary) != (modeCreate | modeWrite)) {
        osError = 87; // ERROR_INVALID_PARAMETER: only create-for-writing is supported
    } else if (FileBackend::OpenTarget(fileName, m_target, osError)) {
        if (m_target.bDirect) {
            // The handle moves from m_target to m_hFile; kInvalid is left behind so that it has a
            // single owner.
            m_hFile = m_target.hHeld;
            m_target.hHeld = FileBackend::kInvalid;
        } else {
            m_hFile = FileBackend::CreateTemporary(m_target, m_tempPath, osError);
            m_bTemporary = m_hFile != FileBackend::kInvalid;
            if (!m_bTemporary)
                FileBackend::Release(m_target);
        }
    }
    if (m_hFile == FileBackend::kInvalid) {
        if (pError) {
            pError->m_cause = static_cast<CFileException::Cause>(FileBackend::CauseOf(osError));
            pError->m_lOsError = osError;
            pError->m_strFileName = fileName;
        }
        return false;
    }
    m_nUsed = 0;
    m_bBinary = (nOpenFlags & typeBinary) != 0;
    return true;
}

void CStdioFile::WriteString(const char* psz) {
    for (; *psz; ++psz) {
        if (*psz == '\n' && !m_bBinary) {
            // CR and LF need two free bytes: with 4095 used, 4095 + 2 exceeds 4096, so the buffer
            // is flushed first. The test also covers the LF stored below.
            if (m_nUsed + 2 > kBufferSize)
                Flush();
            m_buffer[m_nUsed++] = '\r';
        } else if (m_nUsed == kBufferSize) {
            Flush();
        }
        m_buffer[m_nUsed++] = *psz;
    }
}

void CStdioFile::Write(const void* data, std::size_t size) {
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
        if (m_nUsed == kBufferSize)
            Flush();
        // With 4000 bytes used and 200 to write, the first pass copies 96; the next flushes and
        // copies the other 104.
        const std::size_t n = size < kBufferSize - m_nUsed ? size : kBufferSize - m_nUsed;
        for (std::size_t i = 0; i < n; ++i)
            m_buffer[m_nUsed + i] = bytes[i];
        m_nUsed += n;
        bytes += n;
        size -= n;
    }
}

void CStdioFile::Close() {
    if (m_hFile == FileBackend::kInvalid)
        return;
    Flush();
    long osError = 0;
    const FileBackend::Handle h = m_hFile;
    // Cleared before the close calls, so that Abort, run by Fail, does not close the same handle
    // twice. m_bTemporary stays set until Replace succeeds, so Abort still removes the temporary
    // file.
    m_hFile = FileBackend::kInvalid;
    if (!m_bTemporary) {
        if (!FileBackend::Close(h, osError))
            Fail(WriteFailure(osError), osError);
        return;
    }
    if (!FileBackend::Finish(h, m_target, osError))
        Fail(WriteFailure(osError), osError);
    // The target is let go just before the new file takes its place: a held file cannot be
    // replaced.
    FileBackend::Release(m_target);
    if (!FileBackend::Replace(m_tempPath, m_target, osError))
        Fail(static_cast<CFileException::Cause>(FileBackend::CauseOf(osError)), osError);
    m_bTemporary = false;
}

void CStdioFile::Abort() noexcept {
    if (m_hFile != FileBackend::kInvalid) {
        long ignored = 0;
        FileBackend::Close(m_hFile, ignored);
        m_hFile = FileBackend::kInvalid;
    }
    if (m_bTemporary) {
        FileBackend::Remove(m_tempPath);
        m_bTemporary = false;
    }
    FileBackend::Release(m_target);
    m_nUsed = 0;
}

void CStdioFile::Flush() {
    long osError = 0;
    if (m_nUsed > 0 && !FileBackend::WriteAll(m_hFile, m_buffer, m_nUsed, osError))
        Fail(WriteFailure(osError), osError);
    m_nUsed = 0;
}

// Only a lack of room reads as a full disk; any other failure of a write is told as such,
// with the system's number.
CFileException::Cause CStdioFile::WriteFailure(long osError) {
    return FileBackend::IsOutOfSpace(osError) ? CFileException::diskFull
                                              : CFileException::genericException;
}

void CStdioFile::Fail(CFileException::Cause cause, long osError) {
    // Built before Abort, which hands m_target to Release.
    CFileException error(cause, osError, m_target.fullPath);
    Abort();
    throw error;
}
