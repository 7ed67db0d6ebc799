#include "CWnd.h"

#include "CMenu.h"
#include "CWinApp.h"
#include "DataExchange.h"

namespace {
const char kObjectProp[] = "TintoraCWnd";
}

CWnd::~CWnd() {
    if (m_hWnd)
        Unbind();
    delete m_pSystemMenu;
}

CWnd* CWnd::FromHandlePermanent(HWND hWnd) {
    return hWnd ? static_cast<CWnd*>(::GetPropA(hWnd, kObjectProp)) : nullptr;
}

BOOL CWnd::SubclassWindow(HWND hWnd) {
    if (!hWnd || m_hWnd || FromHandlePermanent(hWnd))
        return FALSE;
    if (!::SetPropA(hWnd, kObjectProp, this))
        return FALSE;
    m_hWnd = hWnd;
    m_pfnSuper = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&SubclassProc)));
    return TRUE;
}

void CWnd::Unbind() {
    ::SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    ::RemovePropA(m_hWnd, kObjectProp);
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
    RECT area;
    ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    RECT centreOn = area;
    if (hWndAlternateOwner && !::IsIconic(hWndAlternateOwner))
        ::GetWindowRect(hWndAlternateOwner, &centreOn);
    RECT rect;
    ::GetWindowRect(m_hWnd, &rect);
    const int width = rect.right - rect.left, height = rect.bottom - rect.top;
    int x = (centreOn.left + centreOn.right) / 2 - width / 2;
    int y = (centreOn.top + centreOn.bottom) / 2 - height / 2;
    // Keep the whole window on the work area where it fits.
    if (x + width > area.right)
        x = area.right - width;
    if (y + height > area.bottom)
        y = area.bottom - height;
    if (x < area.left)
        x = area.left;
    if (y < area.top)
        y = area.top;
    ::SetWindowPos(m_hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CWnd::Default() {
    const MSG* msg = m_pCurrentMsg;
    return ::CallWindowProcA(m_pfnSuper, m_hWnd, msg->message, msg->wParam, msg->lParam);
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
        return ::DefWindowProcA(hWnd, message, wParam, lParam);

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
