#include "CWnd.h"

#include "CMenu.h"
#include "CWinApp.h"
#include "CenteredPosition.h"
#include "DataExchange.h"

namespace {
const wchar_t kObjectProp[] = L"TintoraCWnd";
}

CWnd::~CWnd() {
    if (m_hWnd)
        Unbind();
    delete m_pSystemMenu;
}

CWnd* CWnd::FromHandlePermanent(HWND hWnd) {
    return hWnd ? static_cast<CWnd*>(::GetPropW(hWnd, kObjectProp)) : nullptr;
}

BOOL CWnd::SubclassWindow(HWND hWnd) {
    if (!hWnd || m_hWnd || FromHandlePermanent(hWnd))
        return FALSE;
    if (!::SetPropW(hWnd, kObjectProp, this))
        return FALSE;
    m_hWnd = hWnd;
    // Wide, so that texts passing through (captions, WM_GETTEXT) keep every character.
    m_pfnSuper = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&SubclassProc)));
    return TRUE;
}

void CWnd::Unbind() {
    ::SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    ::RemovePropW(m_hWnd, kObjectProp);
    m_hWnd = nullptr;
    m_pfnSuper = nullptr;
}

CMenu* CWnd::GetSystemMenu(BOOL bRevert) {
    HMENU hMenu = ::GetSystemMenu(m_hWnd, bRevert);
    if (!hMenu)
        return nullptr;
    if (!m_pSystemMenu)
        m_pSystemMenu = new CMenu;
    m_pSystemMenu->m_hMenu = hMenu;
    return m_pSystemMenu;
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
    if (hWndAlternateOwner && ::IsWindowVisible(hWndAlternateOwner) && !::IsIconic(hWndAlternateOwner))
        ::GetWindowRect(hWndAlternateOwner, &over);
    RECT rect;
    ::GetWindowRect(m_hWnd, &rect);
    const POINT at = CenteredPosition(over, {rect.right - rect.left, rect.bottom - rect.top}, monitor.rcWork);
    ::SetWindowPos(m_hWnd, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CWnd::Default() {
    // Nothing to pass on when called outside a message that came through the subclass,
    // such as from OnInitDialog.
    const MSG* msg = m_pCurrentMsg;
    if (!msg || !m_pfnSuper)
        return 0;
    return ::CallWindowProcW(m_pfnSuper, m_hWnd, msg->message, msg->wParam, msg->lParam);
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

LRESULT CALLBACK CWnd::SubclassProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    CWnd* wnd = FromHandlePermanent(hWnd);
    if (!wnd)
        return ::DefWindowProcW(hWnd, message, wParam, lParam);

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
