#pragma once

#include <windows.h>

// comdlg32, and the shell and COM libraries behind it, load only when a common dialog first
// opens, so starting the program costs no more than a plain dialog. Null when unavailable.
FARPROC CommonDialogEntry(const char* pszName);

template <typename Fn> Fn CommonDialogFunction(const char* pszName) {
    return reinterpret_cast<Fn>(reinterpret_cast<void*>(CommonDialogEntry(pszName)));
}

// IDOK or, when the user cancelled, IDCANCEL. Any other failure raises CCommonDialogFailure,
// so that it is reported instead of passing for a cancel.
INT_PTR EndCodeOf(bool bLoaded, BOOL bConfirmed);

// Runs a common dialog's function; null when comdlg32 could not be loaded.
template <typename Fn, typename Arg> INT_PTR RunCommonDialog(Fn run, Arg* pArg) {
    return EndCodeOf(run != nullptr, run && run(pArg));
}
