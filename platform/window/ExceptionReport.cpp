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

// A number in decimal, written backwards from the buffer's end.
const wchar_t* Decimal(unsigned long n, wchar_t (&buffer)[24]) {
    wchar_t* p = buffer + 23;
    *p = L'\0';
    do
        *--p = static_cast<wchar_t>(L'0' + n % 10);
    while ((n /= 10) != 0);
    return p;
}

// The message of a string resource with "%1" replaced by the argument and "%2" by the number;
// free() it.
wchar_t* ComposeMessage(UINT id, const char* argument, long number) {
    const wchar_t* pattern = nullptr;
    const int patternLength =
        ::LoadStringW(AfxGetInstanceHandle(), id, reinterpret_cast<LPWSTR>(&pattern), 0);
    // The argument is a file name, which the layer keeps in UTF-8.
    wchar_t* arg = WidenUtf8(argument);
    const std::size_t argLength = arg ? std::wcslen(arg) : 0;
    wchar_t buffer[24];
    const wchar_t* digits = Decimal(static_cast<unsigned long>(number), buffer);
    const std::size_t digitsLength = std::wcslen(digits);
    const std::size_t capacity = static_cast<std::size_t>(patternLength > 0 ? patternLength : 0) +
                                 argLength + digitsLength + 1;
    wchar_t* text = static_cast<wchar_t*>(std::calloc(capacity, sizeof(wchar_t)));
    if (text) {
        std::size_t out = 0;
        for (int i = 0; i < patternLength; ++i) {
            const bool first =
                pattern[i] == L'%' && i + 1 < patternLength && pattern[i + 1] == L'1';
            const bool second =
                pattern[i] == L'%' && i + 1 < patternLength && pattern[i + 1] == L'2';
            if (first || second) {
                const wchar_t* insert = first ? arg : digits;
                const std::size_t insertLength = first ? argLength : digitsLength;
                for (std::size_t k = 0; k < insertLength; ++k)
                    text[out++] = insert[k];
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
    wchar_t* text = ComposeMessage(GetMessageId(), GetMessageArgument(), GetMessageNumber());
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
