#include "FileBackend.h"

#include "CFileException.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace FileBackend {

namespace {

bool Fail(long& osError) {
    osError = errno;
    return false;
}

// The folder part of a path, with its trailing slash; empty for a bare name.
CString FolderOf(const char* pszPath) {
    const char* slash = std::strrchr(pszPath, '/');
    return slash ? CString(pszPath, static_cast<int>(slash - pszPath) + 1) : CString();
}

// Makes the rename itself durable.
void SyncFolder(const char* pszPath) {
    const CString folder = FolderOf(pszPath);
    const int fd = open(folder.IsEmpty() ? "." : folder.GetString(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

} // namespace

bool HoldTarget(const char* pszPath, Target& target, long& osError) {
    target = Target();
    // Write access finds read-only files and folders; the lock finds a holder of the file.
    const int fd = open(pszPath, O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT || Fail(osError);
    struct stat st;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0 || fstat(fd, &st) != 0) {
        Fail(osError);
        close(fd);
        return false;
    }
    target.hHeld = fd;
    target.bExists = true;
    target.bDirect = !S_ISREG(st.st_mode);
    target.nKeep = st.st_mode & 07777;
    return true;
}

void Release(Target& target) {
    if (target.hHeld != kInvalid)
        close(static_cast<int>(target.hHeld));
    target.hHeld = kInvalid;
}

Handle CreateTemporary(const char* pszPath, const Target& target, CString& strTempPath,
                       long& osError) {
    const CString folder = FolderOf(pszPath);
    for (unsigned int n = 0; n < 1000; ++n) {
        CString temp;
        temp.Format("%s.~tintora-%ld-%u.tmp", folder.GetString(), static_cast<long>(getpid()), n);
        const int fd = open(temp, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            if (target.bExists)
                fchmod(fd, target.nKeep);
            strTempPath = temp;
            return fd;
        }
        if (errno != EEXIST) {
            osError = errno;
            return kInvalid;
        }
    }
    osError = EEXIST;
    return kInvalid;
}

bool WriteAll(Handle h, const char* data, std::size_t n, long& osError) {
    while (n > 0) {
        const ssize_t written = write(static_cast<int>(h), data, n);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return Fail(osError);
        }
        if (written == 0) {
            osError = ENOSPC;
            return false;
        }
        data += written;
        n -= static_cast<std::size_t>(written);
    }
    return true;
}

bool FlushAndClose(Handle h, long& osError) {
    const bool flushed = fsync(static_cast<int>(h)) == 0 || Fail(osError);
    const bool closed = close(static_cast<int>(h)) == 0 || Fail(osError);
    return flushed && closed;
}

bool Close(Handle h, long& osError) { return close(static_cast<int>(h)) == 0 || Fail(osError); }

bool Replace(const char* pszTempPath, const char* pszPath, long& osError) {
    if (rename(pszTempPath, pszPath) != 0)
        return Fail(osError);
    SyncFolder(pszPath);
    return true;
}

void Remove(const char* pszPath) { unlink(pszPath); }

CString FullPath(const char* pszPath) {
    if (pszPath[0] == '/')
        return CString(pszPath);
    char cwd[4096];
    if (!getcwd(cwd, sizeof cwd))
        return CString(pszPath);
    CString full(cwd);
    full += "/";
    full += pszPath;
    return full;
}

int CauseOf(long osError) { return CFileException::ErrnoToCause(static_cast<int>(osError)); }

} // namespace FileBackend
