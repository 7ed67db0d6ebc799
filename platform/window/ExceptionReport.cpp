#include "CException.h"
#include "CWinApp.h"
#include "CWnd.h"
#include "PlatformStrings.h"

#include <cstdlib>
#include <cwchar>
#include <new>

namespace {

// Plain buffers rather than CWideText here: the report runs inside a catch and must not raise
// another exception when memory is short; it shows less instead.

// A wide copy of a UTF-8 text; free() it.
wchar_t* WidenUtf8(const char* text) {
    const int length = ::MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
    wchar_t* wide = static_cast<wchar_t*>(std::calloc(length > 0 ? length : 1, sizeof(wchar_t)));
    if (wide && length > 0)
        ::MultiByteToWideChar(CP_UTF8, 0, text, -1, wide, length);
    return wide;
}

// The message of a string resource with "%1" replaced by the argument; free() it.
wchar_t* ComposeMessage(UINT id, const char* argument) {
    const wchar_t* pattern = nullptr;
    const int patternLength =
        ::LoadStringW(AfxGetInstanceHandle(), id, reinterpret_cast<LPWSTR>(&pattern), 0);
    // The argument is a file name, which the layer keeps in UTF-8.
    wchar_t* arg = WidenUtf8(argument);
    const std::size_t argLength = arg ? std::wcslen(arg) : 0;
    const std::size_t capacity = static_cast<std::size_t>(patternLength > 0 ? patternLength : 0) + argLength + 1;
    wchar_t* text = static_cast<wchar_t*>(std::calloc(capacity, sizeof(wchar_t)));
    if (text) {
        std::size_t out = 0;
        for (int i = 0; i < patternLength; ++i) {
            if (pattern[i] == L'%' && i + 1 < patternLength && pattern[i + 1] == L'1') {
                for (std::size_t k = 0; k < argLength; ++k)
                    text[out++] = arg[k];
                ++i;
            } else {
                text[out++] = pattern[i];
            }
        }
    }
    std::free(arg);
    return text;
}

} // namespace

void CException::ReportError() const {
    CWinApp* app = AfxGetApp();
    HWND owner = app && app->m_pMainWnd ? app->m_pMainWnd->m_hWnd : nullptr;
    wchar_t* text = ComposeMessage(GetMessageId(), GetMessageArgument());
    ::MessageBoxW(owner, text ? text : L"", app && app->m_pszAppName ? app->m_pszAppName : L"",
                  MB_ICONSTOP | MB_OK);
    std::free(text);
}

namespace {

// Through the application where there is one; a window can outlive it at process exit.
void Report(const CException& e, const MSG* pMsg) {
    if (CWinApp* app = AfxGetApp())
        app->ProcessWndProcException(e, pMsg);
    else
        e.ReportError();
}

} // namespace

void ReportHandlerException(const MSG* pMsg) {
    try {
        throw;
    } catch (const CException& e) {
        Report(e, pMsg);
    } catch (const std::bad_alloc&) {
        Report(CMemoryException(), pMsg);
    } catch (...) {
        Report(CInternalFailure(), pMsg);
    }
}
