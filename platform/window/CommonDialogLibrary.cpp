/*
 * Looks up comdlg32's functions by name and turns a dialog's outcome into IDOK, IDCANCEL or an
 * exception.
 */
#include "CommonDialogLibrary.h"

#include "CommonDialogFailure.h"

#include <commdlg.h>

#include <cderr.h>

FARPROC CommonDialogEntry(const char* pszName) {
    // The static keeps the first load's result, a failure included.
    static HMODULE module = ::LoadLibraryA("comdlg32.dll");
    return module ? ::GetProcAddress(module, pszName) : nullptr;
}

INT_PTR EndCodeOf(bool bLoaded, BOOL bConfirmed) {
    if (!bLoaded)
        throw CCommonDialogFailure(CDERR_INITIALIZATION);
    if (bConfirmed)
        return IDOK;
    auto extendedError =
        CommonDialogFunction<decltype(&::CommDlgExtendedError)>("CommDlgExtendedError");
    // Code 0 is how the system marks the user's cancel.
    const DWORD error = extendedError ? extendedError() : 0;
    if (error != 0)
        throw CCommonDialogFailure(error);
    return IDCANCEL;
}
