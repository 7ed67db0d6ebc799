#include "FileBackend.h"

#include "CFileException.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace FileBackend {

namespace {

bool Fail(long& osError) {
    osError = errno;
    return false;
}

// Where the last part of a path begins.
const char* NameOf(const char* pszPath) {
    const char* slash = std::strrchr(pszPath, '/');
    return slash ? slash + 1 : pszPath;
}

// The folder part of a path, with its trailing slash; empty for a bare name.
CString FolderOf(const char* pszPath) {
    return CString(pszPath, static_cast<int>(NameOf(pszPath) - pszPath));
}

// The name in the folder, with one '/' between them, also when the folder is "/".
CString InFolder(const char* pszFolder, const char* pszName) {
    CString path = pszFolder;
    if (path.IsEmpty() || path.GetString()[path.GetLength() - 1] != '/')
        path += "/";
    path += pszName;
    return path;
}

// The path against the current folder, taken now: a later change of folder moves nothing.
bool Absolute(const char* pszPath, CString& path, long& osError) {
    if (pszPath[0] == '/') {
        path = pszPath;
        return true;
    }
    char* cwd = getcwd(nullptr, 0);
    if (!cwd)
        return Fail(osError);
    path = InFolder(cwd, pszPath);
    std::free(cwd);
    return true;
}

// Follows the links of the path's last part, as open() does (the kernel follows those of its
// folders), up to the first name that is no link; that one need not exist.
bool FollowLinks(CString& path, long& osError) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st;
        if (lstat(path, &st) != 0)
            return errno == ENOENT || Fail(osError);
        if (!S_ISLNK(st.st_mode))
            return true;
        char link[PATH_MAX];
        const ssize_t length = readlink(path, link, sizeof link);
        if (length < 0)
            return Fail(osError);
        if (static_cast<std::size_t>(length) == sizeof link) {
            osError = ENAMETOOLONG;
            return false;
        }
        CString next = link[0] == '/' ? CString() : FolderOf(path);
        next += CString(link, static_cast<int>(length));
        path = next;
    }
    osError = ELOOP;
    return false;
}

// The file's one name: the real folder (no links, no "..") and the last part.
bool RealName(const char* pszPath, CString& real, long& osError) {
    const char* name = NameOf(pszPath);
    if (!*name) {
        osError = ENOENT;
        return false;
    }
    char* folder = realpath(FolderOf(pszPath), nullptr);
    if (!folder)
        return Fail(osError);
    real = InFolder(folder, name);
    std::free(folder);
    return true;
}

bool Locate(const char* pszPath, CString& real, long& osError) {
    CString path;
    return Absolute(pszPath, path, osError) && FollowLinks(path, osError) &&
           RealName(path, real, osError);
}

// Whether the name found leads to the file opened. It does not when the path went through a
// link of /proc to a file that has no name any more, or when the file changed meanwhile.
bool NamesTheOpenFile(const char* pszReal, const struct stat& opened, long& osError) {
    struct stat named;
    if (stat(pszReal, &named) == 0 && named.st_dev == opened.st_dev &&
        named.st_ino == opened.st_ino)
        return true;
    osError = ENOENT;
    return false;
}

// Makes the rename itself durable.
void SyncFolder(const char* pszPath) {
    const int fd = open(FolderOf(pszPath), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

// Owner and group as far as this process may give them: both as root, the group alone when
// the user is in it; otherwise the file is the saving user's, as any new file of theirs.
bool CarryOwner(int fd, const Target& target) {
    return fchown(fd, target.nOwner, target.nGroup) == 0 ||
           fchown(fd, static_cast<uid_t>(-1), target.nGroup) == 0;
}

// Longest name that still goes into the temporary file's name, leaving room for the rest
// within the usual limit of 255 bytes.
constexpr std::size_t kLongestNamed = 200;

} // namespace

bool OpenTarget(const CUtf8Path& path, Target& target, long& osError) {
    const char* pszPath = path;
    target = Target();
    // Write access finds read-only files and folders. A FIFO waits here for its reader, as
    // the shell's ">" does.
    const int fd = open(pszPath, O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT)
            return Fail(osError);
        // Absent, or a link to a file not there yet: the new file goes where the link leads.
        if (!Locate(pszPath, target.path, osError))
            return false;
        target.fullPath = CUtf8Path(target.path);
        return true;
    }
    target.hHeld = fd;
    target.bExists = true;
    struct stat st;
    if (fstat(fd, &st) != 0) {
        Fail(osError);
        Release(target);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        // A device, FIFO or socket has no content to keep and may have other writers.
        target.bDirect = true;
        CString full;
        if (!Absolute(pszPath, full, osError)) {
            Release(target);
            return false;
        }
        target.fullPath = CUtf8Path(std::move(full));
        return true;
    }
    // The lock finds a holder of the file.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        Fail(osError);
        Release(target);
        return false;
    }
    if (!Locate(pszPath, target.path, osError) || !NamesTheOpenFile(target.path, st, osError)) {
        Release(target);
        return false;
    }
    target.fullPath = CUtf8Path(target.path);
    target.nKeep = st.st_mode & 07777;
    target.nOwner = st.st_uid;
    target.nGroup = st.st_gid;
    return true;
}

void Release(Target& target) noexcept {
    if (target.hHeld != kInvalid)
        close(static_cast<int>(target.hHeld));
    target.hHeld = kInvalid;
}

Handle CreateTemporary(const Target& target, HostPath& tempPath, long& osError) {
    const char* name = NameOf(target.path);
    const CString folder = FolderOf(target.path);
    // ".colors.h.tintora-save-<process>-<n>.tmp": hidden, and says whose it is.
    const bool bNamed = std::strlen(name) <= kLongestNamed;
    for (unsigned int n = 0; n < 1000; ++n) {
        CString temp;
        temp.Format("%s.%s%stintora-save-%ld-%u.tmp", folder.GetString(), bNamed ? name : "",
                    bNamed ? "." : "", static_cast<long>(getpid()), n);
        const int fd = open(temp, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            if (target.bExists) {
                // The mode last: a change of owner clears the set-id bits.
                CarryOwner(fd, target);
                fchmod(fd, target.nKeep);
            }
            tempPath = temp;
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

// The dot name hides the file; the rename ends that, so there is nothing more to change.
bool Finish(Handle h, const Target&, long& osError) {
    const bool flushed = fsync(static_cast<int>(h)) == 0 || Fail(osError);
    const bool closed = close(static_cast<int>(h)) == 0 || Fail(osError);
    return flushed && closed;
}

bool Close(Handle h, long& osError) noexcept {
    return close(static_cast<int>(h)) == 0 || Fail(osError);
}

bool Replace(const HostPath& tempPath, const Target& target, long& osError) {
    if (rename(tempPath, target.path) != 0)
        return Fail(osError);
    SyncFolder(target.path);
    return true;
}

void Remove(const HostPath& tempPath) noexcept {
    unlink(tempPath);
}

int CauseOf(long osError) {
    return CFileException::ErrnoToCause(static_cast<int>(osError));
}

bool IsOutOfSpace(long osError) {
    return osError == ENOSPC || osError == EDQUOT || osError == EFBIG;
}

} // namespace FileBackend
