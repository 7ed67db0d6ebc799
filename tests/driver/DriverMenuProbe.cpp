// A DLL the driver loads into the program under test to read a system menu there: menus
// cannot be read from another process under Wine (GetSystemMenu fails with error 1400).
// Writes "id<TAB>state<TAB>text" lines (UTF-16) into the mapping that the driver created
// under the name "tintora-e2e-menu-<pid>"; returns the number of items, or -1.
#include <windows.h>

#include <cwchar>

extern "C" __attribute__((dllexport)) DWORD WINAPI DumpSystemMenu(LPVOID window) {
    wchar_t name[64];
    swprintf(name, 64, L"tintora-e2e-menu-%lu", GetCurrentProcessId());
    HANDLE mapping = OpenFileMappingW(FILE_MAP_WRITE, FALSE, name);
    if (!mapping)
        return static_cast<DWORD>(-1);
    const size_t capacity = 32768; // characters, as the driver creates it
    auto* out = static_cast<wchar_t*>(MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, 0));
    DWORD result = static_cast<DWORD>(-1);
    HMENU menu = GetSystemMenu(static_cast<HWND>(window), FALSE);
    const int count = menu ? GetMenuItemCount(menu) : -1;
    if (out && count >= 0) {
        size_t used = 0;
        out[0] = L'\0';
        for (int i = 0; i < count && used < capacity; ++i) {
            wchar_t text[256] = L"";
            GetMenuStringW(menu, i, text, 256, MF_BYPOSITION);
            const int n =
                swprintf(out + used, capacity - used, L"%u\t%u\t%ls\n", GetMenuItemID(menu, i),
                         GetMenuState(menu, i, MF_BYPOSITION), text);
            if (n < 0)
                break;
            used += n;
        }
        result = static_cast<DWORD>(count);
    }
    if (out)
        UnmapViewOfFile(out);
    CloseHandle(mapping);
    return result;
}
