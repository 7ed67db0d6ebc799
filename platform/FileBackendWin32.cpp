#include "FileBackend.h"

#include "CFileException.h"

#include <windows.h>

namespace FileBackend {

static HANDLE ToHandle(Handle h) { return reinterpret_cast<HANDLE>(h); }

Handle CreateExclusive(const char* pszPath, long& osError) {
    // Share mode 0: nobody else may open the file while we write it.
    HANDLE h = CreateFileA(pszPath, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        osError = static_cast<long>(GetLastError());
        return kInvalid;
    }
    return reinterpret_cast<Handle>(h);
}

bool WriteAll(Handle h, const char* data, std::size_t n, long& osError) {
    while (n > 0) {
        DWORD written = 0;
        if (!WriteFile(ToHandle(h), data, static_cast<DWORD>(n), &written, nullptr)) {
            osError = static_cast<long>(GetLastError());
            return false;
        }
        if (written == 0) {
            osError = ERROR_DISK_FULL;
            return false;
        }
        data += written;
        n -= written;
    }
    return true;
}

bool Close(Handle h, long& osError) {
    if (!CloseHandle(ToHandle(h))) {
        osError = static_cast<long>(GetLastError());
        return false;
    }
    return true;
}

CString FullPath(const char* pszPath) {
    const DWORD needed = GetFullPathNameA(pszPath, 0, nullptr, nullptr);
    if (needed == 0)
        return CString(pszPath);
    CString full;
    char* buffer = full.GetBufferSetLength(static_cast<int>(needed));
    const DWORD length = GetFullPathNameA(pszPath, needed, buffer, nullptr);
    if (length == 0 || length >= needed)
        return CString(pszPath);
    return CString(buffer, static_cast<int>(length));
}

int CauseOf(long osError) { return CFileException::OsErrorToCause(osError); }

} // namespace FileBackend
