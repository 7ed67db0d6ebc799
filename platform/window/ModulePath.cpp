#include "ModulePath.h"

#include <cstdlib>
#include <cwchar>

namespace {

wchar_t* Copy(const wchar_t* text, std::size_t length, const wchar_t* suffix = L"") {
    const std::size_t suffixLength = std::wcslen(suffix);
    auto* copy = static_cast<wchar_t*>(std::malloc((length + suffixLength + 1) * sizeof(wchar_t)));
    if (copy) {
        std::wmemcpy(copy, text, length);
        std::wmemcpy(copy + length, suffix, suffixLength + 1);
    }
    return copy;
}

} // namespace

ModuleNames SplitModulePath(const wchar_t* pszModulePath) {
    const wchar_t* name = pszModulePath;
    for (const wchar_t* p = pszModulePath; *p; ++p)
        if (*p == L'\\' || *p == L'/' || *p == L':')
            name = p + 1;
    const wchar_t* end = std::wcsrchr(name, L'.');
    if (!end)
        end = name + std::wcslen(name);
    return {Copy(name, static_cast<std::size_t>(end - name)),
            Copy(pszModulePath, static_cast<std::size_t>(end - pszModulePath), L".HLP")};
}

wchar_t* ModuleFilePath(HMODULE hModule) {
    // The call truncates silently when the buffer is too small; grow until the path fits.
    for (DWORD size = MAX_PATH; size <= 0x10000; size *= 2) {
        auto* path = static_cast<wchar_t*>(std::malloc(size * sizeof(wchar_t)));
        if (!path)
            return nullptr;
        const DWORD length = ::GetModuleFileNameW(hModule, path, size);
        if (length > 0 && length < size)
            return path;
        std::free(path);
        if (length == 0)
            return nullptr;
    }
    return nullptr;
}
