#include "FileBackend.h"

#include "CFileException.h"
#include "WideText.h"

// GetFinalPathNameByHandleW and SetFileInformationByHandle came with Vista, the oldest system
// the manifest names.
#undef _WIN32_WINNT
#define _WIN32_WINNT 0x0600
#include <windows.h>

#include <algorithm>
#include <cwchar>
#include <utility>

namespace FileBackend {

namespace {

HANDLE ToHandle(Handle h) {
    return reinterpret_cast<HANDLE>(h);
}

bool Fail(long& osError) {
    osError = static_cast<long>(::GetLastError());
    return false;
}

// The full path, in the system's spelling, without any long-path prefix. One call when it is
// shorter than MAX_PATH, two otherwise.
bool FullPathOf(const char* pszPath, CWideText& full, long& osError) {
    CWideText path;
    if (!path.FromUtf8(pszPath, osError))
        return false;
    DWORD room = MAX_PATH;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const DWORD length = ::GetFullPathNameW(path.Get(), room, full.SetLength(room), nullptr);
        if (length == 0)
            return Fail(osError);
        if (length < room) {
            full.SetLength(length);
            return true;
        }
        room = length;
    }
    osError = ERROR_FILENAME_EXCED_RANGE;
    return false;
}

// The form the file calls take: from MAX_PATH characters on, the "\\?\" prefix lifts the limit.
// Shorter paths go as they are, so that names the shell cannot handle stay refused.
CWideText CallForm(const CWideText& full) {
    CWideText form;
    const wchar_t* rest = full.Get();
    if (full.Length() < MAX_PATH || std::wcsncmp(rest, L"\\\\?\\", 4) == 0) {
        form.Append(rest);
    } else if (std::wcsncmp(rest, L"\\\\", 2) == 0) {
        form.Append(L"\\\\?\\UNC\\");
        form.Append(rest + 2);
    } else {
        form.Append(L"\\\\?\\");
        form.Append(rest);
    }
    return form;
}

// The final path of an open file or folder, with every link and junction followed, in the
// long form. A volume without a drive letter has none to give.
bool FinalPathOf(HANDLE h, CWideText& path) {
    DWORD room = MAX_PATH;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const DWORD length = ::GetFinalPathNameByHandleW(h, path.SetLength(room), room,
                                                         FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        if (length == 0)
            return false;
        if (length < room) {
            path.SetLength(length);
            return true;
        }
        room = length;
    }
    return false;
}

// A path as messages show it: without the long form's prefix.
CUtf8Path Shown(const CWideText& path) {
    const wchar_t* p = path.Get();
    CWideText shown;
    if (std::wcsncmp(p, L"\\\\?\\UNC\\", 8) == 0) {
        shown.Append(L"\\\\");
        shown.Append(p + 8);
    } else {
        shown.Append(std::wcsncmp(p, L"\\\\?\\", 4) == 0 ? p + 4 : p);
    }
    return CUtf8Path(shown.ToUtf8());
}

// Where the last part of a full path begins; such a path always has a backslash.
const wchar_t* NameOf(const CWideText& path) {
    return std::wcsrchr(path.Get(), L'\\') + 1;
}

CWideText Decimal(unsigned long n) {
    wchar_t digits[12];
    wchar_t* p = digits + 11;
    *p = L'\0';
    do
        *--p = static_cast<wchar_t>(L'0' + n % 10);
    while ((n /= 10) != 0);
    CWideText text;
    text.Append(p);
    return text;
}

// Attributes a replaced file hands on to its successor.
constexpr DWORD kKeptAttributes =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// Longest name that still goes into the temporary file's name, leaving room for the rest
// within the limit of 255 characters.
constexpr std::size_t kLongestNamed = 200;

// An absent file is made in the real folder of its path. A name that is there but cannot be
// opened is a link whose file is missing: the save fails rather than put a file in the link's
// place. (Windows finds such a link; Wine hides it and says ERROR_NO_MORE_FILES.)
bool LocateAbsent(const CWideText& full, Target& target, long& osError) {
    const CWideText form = CallForm(full);
    WIN32_FIND_DATAW found;
    HANDLE find = ::FindFirstFileW(form.Get(), &found);
    if (find != INVALID_HANDLE_VALUE) {
        ::FindClose(find);
        osError = ERROR_FILE_NOT_FOUND;
        return false;
    }
    if (::GetLastError() == ERROR_NO_MORE_FILES) {
        osError = ERROR_FILE_NOT_FOUND;
        return false;
    }
    const wchar_t* name = NameOf(full);
    std::size_t folderLength = static_cast<std::size_t>(name - full.Get());
    // "C:\" keeps its backslash, any other folder goes without.
    if (folderLength > 1 && full.Get()[folderLength - 2] != L':')
        --folderLength;
    CWideText folder;
    std::wmemcpy(folder.SetLength(folderLength), full.Get(), folderLength);
    HANDLE h = ::CreateFileW(CallForm(folder).Get(), FILE_READ_ATTRIBUTES,
                             FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                             OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        osError = static_cast<long>(error == ERROR_FILE_NOT_FOUND ? ERROR_PATH_NOT_FOUND : error);
        return false;
    }
    CWideText real;
    if (FinalPathOf(h, real)) {
        if (real.Get()[real.Length() - 1] != L'\\')
            real.Append(L"\\");
        real.Append(name);
        target.path = std::move(real);
    } else {
        target.path = CallForm(full);
    }
    ::CloseHandle(h);
    target.fullPath = Shown(target.path);
    return true;
}

} // namespace

bool OpenTarget(const CUtf8Path& path, Target& target, long& osError) {
    target = Target();
    CWideText full;
    if (!FullPathOf(path, full, osError))
        return false;
    const CWideText form = CallForm(full);
    // Opened shared first, to learn what it is: a device may have other writers meanwhile.
    HANDLE h = ::CreateFileW(form.Get(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                             OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        if (::GetLastError() != ERROR_FILE_NOT_FOUND)
            return Fail(osError);
        return LocateAbsent(full, target, osError);
    }
    target.bExists = true;
    if (::GetFileType(h) != FILE_TYPE_DISK) {
        // A device or pipe (NUL, a port) is written where it is; only files are replaced.
        target.hHeld = reinterpret_cast<Handle>(h);
        target.bDirect = true;
        target.fullPath = CUtf8Path(full.ToUtf8());
        return true;
    }
    ::CloseHandle(h);
    // Write access finds read-only files and folders; share mode 0 finds any other opener,
    // and keeps them out until Release.
    h = ::CreateFileW(form.Get(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                      nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return Fail(osError);
    target.hHeld = reinterpret_cast<Handle>(h);
    BY_HANDLE_FILE_INFORMATION info;
    if (::GetFileInformationByHandle(h, &info))
        target.nKeep = info.dwFileAttributes & kKeptAttributes;
    if (!FinalPathOf(h, target.path))
        target.path = CallForm(full);
    target.fullPath = Shown(target.path);
    return true;
}

void Release(Target& target) noexcept {
    if (target.hHeld != kInvalid)
        ::CloseHandle(ToHandle(target.hHeld));
    target.hHeld = kInvalid;
}

Handle CreateTemporary(const Target& target, HostPath& tempPath, long& osError) {
    const wchar_t* path = target.path.Get();
    const wchar_t* name = NameOf(target.path);
    const std::size_t folderLength = static_cast<std::size_t>(name - path);
    // "colors.h.tintora-save-<process>-<n>.tmp", hidden until Finish: a file left by a killed
    // save stays out of sight and says whose it is.
    const bool bNamed = std::wcslen(name) <= kLongestNamed;
    for (unsigned int n = 0; n < 1000; ++n) {
        CWideText temp;
        std::wmemcpy(temp.SetLength(folderLength), path, folderLength);
        if (bNamed) {
            temp.Append(name);
            temp.Append(L".");
        }
        temp.Append(L"tintora-save-");
        temp.Append(Decimal(::GetCurrentProcessId()).Get());
        temp.Append(L"-");
        temp.Append(Decimal(n).Get());
        temp.Append(L".tmp");
        CWideText form = CallForm(temp);
        HANDLE h = ::CreateFileW(form.Get(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                 FILE_ATTRIBUTE_HIDDEN | target.nKeep, nullptr);
        if (h != INVALID_HANDLE_VALUE) {
            tempPath = std::move(form);
            return reinterpret_cast<Handle>(h);
        }
        const DWORD error = ::GetLastError();
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) {
            osError = static_cast<long>(error);
            return kInvalid;
        }
    }
    osError = ERROR_FILE_EXISTS;
    return kInvalid;
}

bool WriteAll(Handle h, const char* data, std::size_t n, long& osError) {
    while (n > 0) {
        // WriteFile counts in a DWORD; on x64 a size_t is wider.
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(n, 0x40000000));
        DWORD written = 0;
        if (!::WriteFile(ToHandle(h), data, chunk, &written, nullptr))
            return Fail(osError);
        if (written == 0) {
            osError = ERROR_DISK_FULL;
            return false;
        }
        data += written;
        n -= written;
    }
    return true;
}

bool Finish(Handle h, const Target& target, long& osError) {
    // The attributes the file will show: those of the file it replaces, not hidden otherwise.
    FILE_BASIC_INFO basic = {};
    basic.FileAttributes = target.nKeep ? target.nKeep : FILE_ATTRIBUTE_NORMAL;
    const bool shown =
        ::SetFileInformationByHandle(ToHandle(h), FileBasicInfo, &basic, sizeof basic) ||
        Fail(osError);
    const bool flushed = shown && (::FlushFileBuffers(ToHandle(h)) || Fail(osError));
    const bool closed = ::CloseHandle(ToHandle(h)) || Fail(osError);
    return shown && flushed && closed;
}

bool Close(Handle h, long& osError) noexcept {
    return ::CloseHandle(ToHandle(h)) || Fail(osError);
}

// A rename within the folder: the target is the old file or the new one, never a mix.
bool Replace(const HostPath& tempPath, const Target& target, long& osError) {
    return ::MoveFileExW(tempPath.Get(), target.path.Get(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) ||
           Fail(osError);
}

void Remove(const HostPath& tempPath) noexcept {
    ::DeleteFileW(tempPath.Get());
}

int CauseOf(long osError) {
    return CFileException::OsErrorToCause(osError);
}

bool IsOutOfSpace(long osError) {
    return osError == ERROR_DISK_FULL || osError == ERROR_HANDLE_DISK_FULL ||
           osError == 1295; // ERROR_DISK_QUOTA_EXCEEDED
}

} // namespace FileBackend
