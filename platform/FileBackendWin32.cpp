#include "FileBackend.h"

#include "CFileException.h"
#include "WideText.h"

#include <windows.h>

#include <cwchar>

namespace FileBackend {

namespace {

HANDLE ToHandle(Handle h) { return reinterpret_cast<HANDLE>(h); }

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

bool CallFormOf(const char* pszPath, CWideText& form, long& osError) {
    CWideText full;
    if (!FullPathOf(pszPath, full, osError))
        return false;
    form = CallForm(full);
    return true;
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

} // namespace

bool HoldTarget(const char* pszPath, Target& target, long& osError) {
    target = Target();
    CWideText form;
    if (!CallFormOf(pszPath, form, osError))
        return false;
    // Write access finds read-only files and folders; share mode 0 finds any other opener.
    HANDLE h = ::CreateFileW(form.Get(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        if (::GetLastError() == ERROR_FILE_NOT_FOUND)
            return true;
        return Fail(osError);
    }
    target.hHeld = reinterpret_cast<Handle>(h);
    target.bExists = true;
    // A device (NUL, a port) is written where it is; only files are replaced.
    target.bDirect = ::GetFileType(h) != FILE_TYPE_DISK;
    BY_HANDLE_FILE_INFORMATION info;
    if (::GetFileInformationByHandle(h, &info))
        target.nKeep = info.dwFileAttributes & kKeptAttributes;
    return true;
}

void Release(Target& target) {
    if (target.hHeld != kInvalid)
        ::CloseHandle(ToHandle(target.hHeld));
    target.hHeld = kInvalid;
}

Handle CreateTemporary(const char* pszPath, const Target& target, CString& strTempPath,
                       long& osError) {
    CWideText full;
    if (!FullPathOf(pszPath, full, osError))
        return kInvalid;
    const wchar_t* path = full.Get();
    const wchar_t* slash = std::wcsrchr(path, L'\\');
    const std::size_t folderLength = slash ? static_cast<std::size_t>(slash - path) + 1 : 0;
    const DWORD attributes = target.nKeep ? target.nKeep : FILE_ATTRIBUTE_NORMAL;
    for (unsigned int n = 0; n < 1000; ++n) {
        CWideText temp;
        std::wmemcpy(temp.SetLength(folderLength), path, folderLength);
        temp.Append(L"~tintora-");
        temp.Append(Decimal(::GetCurrentProcessId()).Get());
        temp.Append(L"-");
        temp.Append(Decimal(n).Get());
        temp.Append(L".tmp");
        HANDLE h = ::CreateFileW(CallForm(temp).Get(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                 attributes, nullptr);
        if (h != INVALID_HANDLE_VALUE) {
            strTempPath = temp.ToUtf8();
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
        DWORD written = 0;
        if (!::WriteFile(ToHandle(h), data, static_cast<DWORD>(n), &written, nullptr))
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

bool FlushAndClose(Handle h, long& osError) {
    const bool flushed = ::FlushFileBuffers(ToHandle(h)) || Fail(osError);
    const bool closed = ::CloseHandle(ToHandle(h)) || Fail(osError);
    return flushed && closed;
}

bool Close(Handle h, long& osError) { return ::CloseHandle(ToHandle(h)) || Fail(osError); }

bool Replace(const char* pszTempPath, const char* pszPath, long& osError) {
    // A rename within the folder: the target is the old file or the new one, never a mix.
    CWideText from, to;
    return CallFormOf(pszTempPath, from, osError) && CallFormOf(pszPath, to, osError) &&
           (::MoveFileExW(from.Get(), to.Get(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) ||
            Fail(osError));
}

void Remove(const char* pszPath) {
    CWideText form;
    long ignored = 0;
    if (CallFormOf(pszPath, form, ignored))
        ::DeleteFileW(form.Get());
}

CString FullPath(const char* pszPath) {
    CWideText full;
    long ignored = 0;
    return FullPathOf(pszPath, full, ignored) ? full.ToUtf8() : CString(pszPath);
}

int CauseOf(long osError) { return CFileException::OsErrorToCause(osError); }

} // namespace FileBackend
