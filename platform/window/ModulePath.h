#pragma once

#include <windows.h>

// What the layer derives from the executable's full (wide) path. Wide, because a narrow path
// is cut at MAX_PATH and a byte-wise search for '\\' splits double-byte characters.
struct ModuleNames {
    wchar_t* pszAppName;      // file name without folder and extension; free() it
    wchar_t* pszHelpFilePath; // the path with ".HLP" in place of the extension; free() it
};

// Null members when memory runs out.
ModuleNames SplitModulePath(const wchar_t* pszModulePath);

// The running executable's full path, of any length; free() it. Null when it cannot be read.
wchar_t* ModuleFilePath(HMODULE hModule);
