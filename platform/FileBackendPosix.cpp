#include "FileBackend.h"

#include "CFileException.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace FileBackend {

Handle CreateExclusive(const char* pszPath, long& osError) {
    // Truncate only once the lock is ours, so a file in use keeps its content.
    const int fd = open(pszPath, O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) {
        osError = errno;
        return kInvalid;
    }
    struct stat st;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0 || fstat(fd, &st) != 0 ||
        (S_ISREG(st.st_mode) && ftruncate(fd, 0) != 0)) {
        osError = errno;
        close(fd);
        return kInvalid;
    }
    return fd;
}

bool WriteAll(Handle h, const char* data, std::size_t n, long& osError) {
    while (n > 0) {
        const ssize_t written = write(static_cast<int>(h), data, n);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            osError = errno;
            return false;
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

bool Close(Handle h, long& osError) {
    if (close(static_cast<int>(h)) != 0) {
        osError = errno;
        return false;
    }
    return true;
}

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
