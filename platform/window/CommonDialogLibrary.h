#pragma once

#include <windows.h>

// comdlg32, and the shell and COM libraries behind it, load only when a common dialog first
// opens, so starting the program costs no more than a plain dialog. Null when unavailable.
FARPROC CommonDialogEntry(const char* pszName);

template <typename Fn> Fn CommonDialogFunction(const char* pszName) {
    return reinterpret_cast<Fn>(reinterpret_cast<void*>(CommonDialogEntry(pszName)));
}
