/*
 * Sorts system error numbers into causes, and causes into message ids. Two static converters do
 * the first step, one for Win32 numbers and one for errno values; both give none for 0 and
 * genericException for a number they do not list. GetMessageId does the second step from m_cause,
 * and looks at m_lOsError only when no specific cause applies.
 */
#include "CFileException.h"

#include "PlatformStrings.h"

#include <cerrno>

// The numbers are literals, so this compiles without the Windows headers. For example, 123 falls
// through to badPath and 112 to diskFull.
CFileException::Cause CFileException::OsErrorToCause(long lOsError) {
    switch (lOsError) {
    case 0:
        return none;
    case 2:
        return fileNotFound; // ERROR_FILE_NOT_FOUND
    case 3:                  // ERROR_PATH_NOT_FOUND
    case 15:                 // ERROR_INVALID_DRIVE
    case 123:                // ERROR_INVALID_NAME
    case 161:                // ERROR_BAD_PATHNAME
    case 206:
        return badPath; // ERROR_FILENAME_EXCED_RANGE
    case 4:
        return tooManyOpenFiles; // ERROR_TOO_MANY_OPEN_FILES
    case 5:                      // ERROR_ACCESS_DENIED
    case 19:
        return accessDenied; // ERROR_WRITE_PROTECT
    case 6:
        return invalidFile; // ERROR_INVALID_HANDLE
    case 82:
        return directoryFull; // ERROR_CANNOT_MAKE
    case 23:                  // ERROR_CRC
    case 29:                  // ERROR_WRITE_FAULT
    case 30:                  // ERROR_READ_FAULT
    case 31:
        return hardIO; // ERROR_GEN_FAILURE
    case 32:
        return sharingViolation; // ERROR_SHARING_VIOLATION
    case 33:
        return lockViolation; // ERROR_LOCK_VIOLATION
    case 39:                  // ERROR_HANDLE_DISK_FULL
    case 112:                 // ERROR_DISK_FULL
    case 1295:
        return diskFull; // ERROR_DISK_QUOTA_EXCEEDED
    default:
        return genericException;
    }
}

CFileException::Cause CFileException::ErrnoToCause(int nErrno) {
    switch (nErrno) {
    case 0:
        return none;
    // ENOENT covers a missing file and a missing directory alike, so this table never yields
    // fileNotFound, unlike number 2 in OsErrorToCause.
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return badPath;
    case EMFILE:
    case ENFILE:
        return tooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
        return accessDenied;
    case EBADF:
        return invalidFile;
    case EIO:
        return hardIO;
    case EWOULDBLOCK:
        return sharingViolation;
#ifdef EDQUOT
    // Guarded because not every host defines EDQUOT.
    case EDQUOT:
#endif
    case ENOSPC:
    // A file over the size limit counts as having no room.
    case EFBIG:
        return diskFull;
    default:
        return genericException;
    }
}

unsigned int CFileException::GetMessageId() const {
    switch (m_cause) {
    case none:
        return AFX_IDP_FILE_NONE;
    case fileNotFound:
        return AFX_IDP_FILE_NOT_FOUND;
    case badPath:
        return AFX_IDP_FILE_BAD_PATH;
    case tooManyOpenFiles:
        return AFX_IDP_FILE_TOO_MANY_OPEN;
    case accessDenied:
        return AFX_IDP_FILE_ACCESS_DENIED;
    case invalidFile:
        return AFX_IDP_FILE_INVALID_FILE;
    case directoryFull:
        return AFX_IDP_FILE_DIR_FULL;
    case hardIO:
        return AFX_IDP_FILE_HARD_IO;
    case sharingViolation:
        return AFX_IDP_FILE_SHARING;
    case lockViolation:
        return AFX_IDP_FILE_LOCKING;
    case diskFull:
        return AFX_IDP_FILE_DISKFULL;
    // Shares the exit below with a value outside the enumeration. A stored number of 87 gives
    // AFX_IDP_FILE_IO_ERROR, and 0 gives AFX_IDP_FILE_GENERIC.
    case genericException:
        break;
    }
    // With the system's number the user has something to look up or to pass on.
    return m_lOsError != 0 ? AFX_IDP_FILE_IO_ERROR : AFX_IDP_FILE_GENERIC;
}
