/*
 * Carries a file failure as a cause, the system's error number and a path, all public so that
 * CStdioFile::Open can fill in a caller's object. The protected overrides pass the path and the
 * number to the base class for its message.
 */
#pragma once

#include "CException.h"
#include "CUtf8Path.h"

class CFileException : public CException {
public:
    enum Cause {
        none,
        genericException,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        directoryFull,
        hardIO,
        sharingViolation,
        lockViolation,
        diskFull,
    };

    CFileException(Cause cause = none, long lOsError = 0, const CUtf8Path& fileName = CUtf8Path())
        : m_cause(cause), m_lOsError(lOsError), m_strFileName(fileName) {}

    // Cause of a Win32 error number (GetLastError) and of a POSIX errno.
    static Cause OsErrorToCause(long lOsError);
    static Cause ErrnoToCause(int nErrno);

    Cause m_cause;
    // 0 means that the system gave no number.
    long m_lOsError;
    CUtf8Path m_strFileName;

protected:
    unsigned int GetMessageId() const override;
    const char* GetMessageArgument() const override { return m_strFileName; }
    long GetMessageNumber() const override { return m_lOsError; }
};
