#include "CommonDialogLibrary.h"

FARPROC CommonDialogEntry(const char* pszName) {
    static HMODULE module = ::LoadLibraryA("comdlg32.dll");
    return module ? ::GetProcAddress(module, pszName) : nullptr;
}
