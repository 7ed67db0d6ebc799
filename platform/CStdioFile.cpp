#include "CStdioFile.h"

CStdioFile::CStdioFile(const char* pszFileName, unsigned int nOpenFlags) {
    CFileException error;
    if (!Open(pszFileName, nOpenFlags, &error))
        throw error;
}

bool CStdioFile::Open(const char* pszFileName, unsigned int nOpenFlags, CFileException* pError) {
    Abort();
    long osError = 0;
    if ((nOpenFlags & ~typeBinary) != (modeCreate | modeWrite)) {
        osError = 87; // ERROR_INVALID_PARAMETER: only create-for-writing is supported
    } else {
        m_hFile = FileBackend::CreateExclusive(pszFileName, osError);
    }
    if (m_hFile == FileBackend::kInvalid) {
        if (pError) {
            pError->m_cause = static_cast<CFileException::Cause>(FileBackend::CauseOf(osError));
            pError->m_lOsError = osError;
            pError->m_strFileName = pszFileName;
        }
        return false;
    }
    m_strFullPath = FileBackend::FullPath(pszFileName);
    m_nUsed = 0;
    m_bBinary = (nOpenFlags & typeBinary) != 0;
    return true;
}

void CStdioFile::WriteString(const char* psz) {
    for (; *psz; ++psz) {
        if (*psz == '\n' && !m_bBinary) {
            if (m_nUsed + 2 > kBufferSize)
                Flush();
            m_buffer[m_nUsed++] = '\r';
        } else if (m_nUsed == kBufferSize) {
            Flush();
        }
        m_buffer[m_nUsed++] = *psz;
    }
}

void CStdioFile::Close() {
    if (m_hFile == FileBackend::kInvalid)
        return;
    Flush();
    long osError = 0;
    const FileBackend::Handle h = m_hFile;
    m_hFile = FileBackend::kInvalid;
    if (!FileBackend::Close(h, osError))
        throw CFileException(CFileException::diskFull, osError, m_strFullPath);
}

void CStdioFile::Abort() {
    if (m_hFile == FileBackend::kInvalid)
        return;
    long ignored = 0;
    FileBackend::Close(m_hFile, ignored);
    m_hFile = FileBackend::kInvalid;
    m_nUsed = 0;
}

void CStdioFile::Flush() {
    long osError = 0;
    if (m_nUsed > 0 && !FileBackend::WriteAll(m_hFile, m_buffer, m_nUsed, osError))
        FailWrite(osError);
    m_nUsed = 0;
}

void CStdioFile::FailWrite(long osError) {
    Abort();
    throw CFileException(CFileException::diskFull, osError, m_strFullPath);
}
