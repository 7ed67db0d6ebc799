/*
 * Looks up an export of the loaded ntdll.dll at run time and calls it if found; RunsUnderWine
 * reduces the result to yes or no.
 */
#include "Wine.h"

#ifdef _WIN32
#include <windows.h>
#endif

const char* WineVersion() {
#ifdef _WIN32
    // Only Wine's ntdll exports this.
    using Version = const char*(__cdecl*)();
    const auto version = reinterpret_cast<Version>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("ntdll.dll"), "wine_get_version")));
    return version ? version() : nullptr;
#else
    return nullptr;
#endif
}

bool RunsUnderWine() {
    return WineVersion() != nullptr;
}
