#pragma once

#include "CCmdTarget.h"

class CDataExchange;
class CMenu;

// A C++ object bound to one window. Bound windows are subclassed: their messages go through
// the object's message map first, then to the window's own procedure (Default).
class CWnd : public CCmdTarget {
public:
    CWnd() = default;
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND m_hWnd = nullptr;

    static CWnd* FromHandlePermanent(HWND hWnd);

    // Binds the object to an existing window and routes the window's messages through it.
    BOOL SubclassWindow(HWND hWnd);

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return ::SendMessageA(m_hWnd, message, wParam, lParam);
    }
    BOOL IsIconic() const { return ::IsIconic(m_hWnd); }
    void GetClientRect(LPRECT lpRect) const { ::GetClientRect(m_hWnd, lpRect); }
    HICON SetIcon(HICON hIcon, BOOL bBigIcon) {
        return reinterpret_cast<HICON>(SendMessage(WM_SETICON, bBigIcon ? ICON_BIG : ICON_SMALL,
                                                   reinterpret_cast<LPARAM>(hIcon)));
    }
    // The window's own copy of its system menu; valid while the window exists.
    CMenu* GetSystemMenu(BOOL bRevert);

    // Moves data between the controls and the members; FALSE when the exchange failed.
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
    virtual void DoDataExchange(CDataExchange* pDX);

    // Centres the window over another one, or on the work area of its monitor.
    void CenterWindow(HWND hWndAlternateOwner = nullptr);

protected:
    // The window's own handling of the message being dispatched; 0 when there is none.
    LRESULT Default();

    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual void OnNcDestroy();

    // Messages arrive here through the subclass; exceptions stop at this point.
    static LRESULT CALLBACK SubclassProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

private:
    void Unbind();

    WNDPROC m_pfnSuper = nullptr;
    const MSG* m_pCurrentMsg = nullptr;
    CMenu* m_pSystemMenu = nullptr;
};

// Inside a catch block: hands the exception being handled to the application's report.
void ReportHandlerException(const MSG* pMsg = nullptr);
