#include "FullDevice.h"

#ifdef _WIN32
#include <windows.h>
#endif

bool RunsUnderWine() {
#ifdef _WIN32
    // Only Wine's ntdll exports this.
    HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
#else
    return false;
#endif
}

const char* FullDevice() {
#ifdef _WIN32
    return RunsUnderWine() ? "Z:\\dev\\full" : nullptr;
#else
    return "/dev/full";
#endif
}
