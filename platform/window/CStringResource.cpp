#include "CString.h"
#include "CWinApp.h"

// String resources are UTF-16; the narrow string gets them in the system code page.
bool CString::LoadString(unsigned int nID) {
    const wchar_t* text = nullptr;
    const int length = ::LoadStringW(AfxGetInstanceHandle(), nID, reinterpret_cast<LPWSTR>(&text), 0);
    if (length <= 0) {
        Empty();
        return false;
    }
    const int bytes = ::WideCharToMultiByte(CP_ACP, 0, text, length, nullptr, 0, nullptr, nullptr);
    char* buffer = GetBufferSetLength(bytes);
    ::WideCharToMultiByte(CP_ACP, 0, text, length, buffer, bytes, nullptr, nullptr);
    return true;
}
