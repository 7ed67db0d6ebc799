/*
 * Reads a module's path into a buffer that doubles until the path fits, and splits such a path at
 * its last separator and extension dot into a bare name and a help file path.
 */
#include "ModulePath.h"

#include <cwchar>

namespace {

CWideText Copy(const wchar_t* text, std::size_t length) {
    CWideText copy;
    std::wmemcpy(copy.SetLength(length), text, length);
    return copy;
}

} // namespace

ModuleNames SplitModulePath(const wchar_t* pszModulePath) {
    const wchar_t* name = pszModulePath;
    for (const wchar_t* p = pszModulePath; *p; ++p)
        if (*p == L'\\' || *p == L'/' || *p == L':')
            name = p + 1;
    // The dot is sought only after the last separator: in C:\a.b\app the folder's dot is passed
    // over, and the path just gains .HLP.
    const wchar_t* end = std::wcsrchr(name, L'.');
    if (!end)
        end = name + std::wcslen(name);
    ModuleNames names{Copy(name, static_cast<std::size_t>(end - name)),
                      Copy(pszModulePath, static_cast<std::size_t>(end - pszModulePath))};
    names.helpFilePath.Append(L".HLP");
    return names;
}

CWideText ModuleFilePath(HMODULE hModule) {
    // The call truncates silently when the buffer is too small; grow until the path fits.
    CWideText path;
    for (DWORD size = MAX_PATH; size <= 0x10000; size *= 2) {
        const DWORD length = ::GetModuleFileNameW(hModule, path.SetLength(size - 1), size);
        if (length == 0)
            break;
        // A truncated copy returns size itself.
        if (length < size) {
            path.SetLength(length);
            return path;
        }
    }
    path.SetLength(0);
    return path;
}
