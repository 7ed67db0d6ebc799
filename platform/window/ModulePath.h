#pragma once

#include "WideText.h"

#include <windows.h>

// What the layer derives from the executable's full (wide) path. Wide, because a narrow path
// is cut at MAX_PATH and a byte-wise search for '\\' splits double-byte characters.
struct ModuleNames {
    CWideText appName;      // file name without folder and extension
    CWideText helpFilePath; // the path with ".HLP" in place of the extension
};

// Running out of memory raises CMemoryException.
ModuleNames SplitModulePath(const wchar_t* pszModulePath);

// The running executable's full path, of any length; empty when it cannot be read.
CWideText ModuleFilePath(HMODULE hModule);
