/*
 * Checks the two translations from system error numbers to CFileException causes, one for Win32
 * numbers and one for errno, and the exception's three data members. Each mapping test walks a
 * table of Mapping rows, and a mismatch prints its number while the loop goes on with the rest.
 */
#include "CFileException.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

struct Mapping {
    long error;
    CFileException::Cause cause;
};

TEST(CFileException, MapsWin32ErrorNumbersToCauses) {
    // Several numbers may share a cause, as 39, 112 and 1295 do with diskFull, and 0 means none
    // rather than genericException.
    const Mapping cases[] = {
        {2, CFileException::fileNotFound},
        {3, CFileException::badPath},
        {123, CFileException::badPath},
        {4, CFileException::tooManyOpenFiles},
        {5, CFileException::accessDenied},
        {6, CFileException::invalidFile},
        {82, CFileException::directoryFull},
        {29, CFileException::hardIO},
        {32, CFileException::sharingViolation},
        {33, CFileException::lockViolation},
        {112, CFileException::diskFull},
        {39, CFileException::diskFull},
        {1295, CFileException::diskFull},
        {87, CFileException::genericException},
        {0, CFileException::none},
    };
    for (const Mapping& m : cases)
        EXPECT_EQ(CFileException::OsErrorToCause(m.error), m.cause) << "error " << m.error;
}

TEST(CFileException, MapsErrnoToCauses) {
    // ENOENT gives badPath here, although Win32's 2 gives fileNotFound above.
    const Mapping cases[] = {
        {ENOENT, CFileException::badPath},
        {ENOTDIR, CFileException::badPath},
        {EMFILE, CFileException::tooManyOpenFiles},
        {EACCES, CFileException::accessDenied},
        {EROFS, CFileException::accessDenied},
        {EISDIR, CFileException::accessDenied},
        {EIO, CFileException::hardIO},
        {EWOULDBLOCK, CFileException::sharingViolation},
        {ENOSPC, CFileException::diskFull},
        {EINVAL, CFileException::genericException},
#ifdef EDQUOT
        {EDQUOT, CFileException::diskFull},
#endif
    };
    // error is a long for both tables, so the errno values are narrowed back to int.
    for (const Mapping& m : cases)
        EXPECT_EQ(CFileException::ErrnoToCause(static_cast<int>(m.error)), m.cause)
            << "errno " << m.error;
}

TEST(CFileException, CarriesCauseNumberAndName) {
    const CFileException e(CFileException::sharingViolation, 32, "C:\\x\\colors.h");
    EXPECT_EQ(e.m_cause, CFileException::sharingViolation);
    EXPECT_EQ(e.m_lOsError, 32);
    EXPECT_STREQ(e.m_strFileName, "C:\\x\\colors.h");
}

} // namespace
