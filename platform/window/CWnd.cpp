#include "CWnd.h"

#include "CWinApp.h"
#include "CenteredPosition.h"
#include "DataExchange.h"

#include <commctrl.h>

namespace {
// Our one subclass of a window; the object rides along as its reference data, and in a
// property for lookups from a handle.
constexpr UINT_PTR kSubclassId = 1;
const wchar_t kObjectProp[] = L"TintoraCWnd";
} // namespace

CWnd::~CWnd() {
    if (m_hWnd && FromHandlePermanent(m_hWnd) == this)
        Unbind();
    // The main window may die before its window was ever made (a failed DoModal).
    CWinApp* app = AfxGetApp();
    if (app && app->m_pMainWnd == this)
        app->m_pMainWnd = nullptr;
}

CWnd* CWnd::FromHandlePermanent(HWND hWnd) {
    return hWnd ? static_cast<CWnd*>(::GetPropW(hWnd, kObjectProp)) : nullptr;
}

BOOL CWnd::SubclassWindow(HWND hWnd) {
    if (!hWnd || m_hWnd || FromHandlePermanent(hWnd))
        return FALSE;
    // Through the system's subclass chain, so a later subclass of the same window stays in it.
    if (!::SetPropW(hWnd, kObjectProp, this))
        return FALSE;
    if (!::SetWindowSubclass(hWnd, &SubclassProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this))) {
        ::RemovePropW(hWnd, kObjectProp);
        return FALSE;
    }
    m_hWnd = hWnd;
    return TRUE;
}

void CWnd::Unbind() {
    ::RemoveWindowSubclass(m_hWnd, &SubclassProc, kSubclassId);
    ::RemovePropW(m_hWnd, kObjectProp);
    m_hWnd = nullptr;
}

void CWnd::DoDataExchange(CDataExchange*) {}

BOOL CWnd::UpdateData(BOOL bSaveAndValidate) {
    CDataExchange dx(this, bSaveAndValidate);
    try {
        DoDataExchange(&dx);
        return TRUE;
    } catch (...) {
        ReportHandlerException();
        return FALSE;
    }
}

void CWnd::CenterWindow(HWND hWndAlternateOwner) {
    // The work area of the monitor that holds the owner, or this window: on a second monitor the
    // primary screen's would pull the dialog over to the first.
    MONITORINFO monitor;
    monitor.cbSize = sizeof monitor;
    HMONITOR hMonitor = ::MonitorFromWindow(hWndAlternateOwner ? hWndAlternateOwner : m_hWnd,
                                            MONITOR_DEFAULTTONEAREST);
    if (!::GetMonitorInfoW(hMonitor, &monitor))
        ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &monitor.rcWork, 0);
    // A hidden or minimised owner has no place worth centring on; its monitor has.
    RECT over = monitor.rcWork;
    if (hWndAlternateOwner && ::IsWindowVisible(hWndAlternateOwner) &&
        !::IsIconic(hWndAlternateOwner))
        ::GetWindowRect(hWndAlternateOwner, &over);
    RECT rect;
    ::GetWindowRect(m_hWnd, &rect);
    const POINT at =
        CenteredPosition(over, {rect.right - rect.left, rect.bottom - rect.top}, monitor.rcWork);
    ::SetWindowPos(m_hWnd, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CWnd::Default() {
    // Nothing to pass on when called outside a message that came through the subclass,
    // such as from OnInitDialog.
    const MSG* msg = m_pCurrentMsg;
    if (!msg)
        return 0;
    return ::DefSubclassProc(m_hWnd, msg->message, msg->wParam, msg->lParam);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND) {
        if (OnCmdMsg(LOWORD(wParam), HIWORD(wParam)))
            return 0;
    } else if (const MessageMapEntry* entry = FindEntry(message, 0, 0)) {
        return CallHandler(*entry, wParam, lParam);
    }
    return Default();
}

void CWnd::OnNcDestroy() {
    CWinApp* app = AfxGetApp();
    if (app && app->m_pMainWnd == this)
        app->m_pMainWnd = nullptr;
}

LRESULT CALLBACK CWnd::SubclassProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                    DWORD_PTR dwRefData) {
    CWnd* wnd = reinterpret_cast<CWnd*>(dwRefData);

    MSG msg = {hWnd, message, wParam, lParam, 0, {0, 0}};
    const MSG* outer = wnd->m_pCurrentMsg;
    wnd->m_pCurrentMsg = &msg;
    LRESULT result = 0;
    try {
        result = wnd->WindowProc(message, wParam, lParam);
    } catch (...) {
        ReportHandlerException(&msg);
    }
    wnd->m_pCurrentMsg = outer;

    if (message == WM_NCDESTROY) {
        wnd->Unbind();
        wnd->OnNcDestroy();
    }
    return result;
}
