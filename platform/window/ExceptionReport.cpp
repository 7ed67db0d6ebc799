#include "CException.h"
#include "CWinApp.h"
#include "CWnd.h"
#include "PlatformStrings.h"

#include <new>
#include <string>

namespace {

// Exceptions from outside the layer have no text of their own.
class CInternalFailure : public CException {
protected:
    unsigned int GetMessageId() const override { return AFX_IDP_INTERNAL_FAILURE; }
};

std::wstring LoadWide(UINT id) {
    const wchar_t* text = nullptr;
    const int length = ::LoadStringW(AfxGetInstanceHandle(), id, reinterpret_cast<LPWSTR>(&text), 0);
    return length > 0 ? std::wstring(text, static_cast<size_t>(length)) : std::wstring();
}

std::wstring FromAnsi(const char* text) {
    const int length = ::MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
    if (length <= 1)
        return std::wstring();
    std::wstring wide(static_cast<size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_ACP, 0, text, -1, wide.data(), length);
    wide.resize(static_cast<size_t>(length - 1));
    return wide;
}

} // namespace

void CException::ReportError() const {
    std::wstring text = LoadWide(GetMessageId());
    const std::wstring::size_type at = text.find(L"%1");
    if (at != std::wstring::npos)
        text.replace(at, 2, FromAnsi(GetMessageArgument()));
    CWinApp* app = AfxGetApp();
    HWND owner = app && app->m_pMainWnd ? app->m_pMainWnd->m_hWnd : nullptr;
    const std::wstring caption = FromAnsi(app ? app->m_pszAppName : "");
    ::MessageBoxW(owner, text.c_str(), caption.c_str(), MB_ICONSTOP | MB_OK);
}

void ReportHandlerException(const MSG* pMsg) {
    CWinApp* app = AfxGetApp();
    try {
        throw;
    } catch (const CException& e) {
        app->ProcessWndProcException(e, pMsg);
    } catch (const std::bad_alloc&) {
        app->ProcessWndProcException(CMemoryException(), pMsg);
    } catch (...) {
        app->ProcessWndProcException(CInternalFailure(), pMsg);
    }
}
