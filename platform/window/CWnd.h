#pragma once

#include "CCmdTarget.h"
#include "CMenu.h"

class CDataExchange;

// A C++ object bound to one window. A subclassed window's messages go through the object's
// message map first, then to the window's own procedure (Default). A control without handlers
// is only attached: the object then just names the window.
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
    // Names the window without routing its messages; the object may outlive the window.
    void Attach(HWND hWnd) { m_hWnd = hWnd; }

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return ::SendMessageA(m_hWnd, message, wParam, lParam);
    }
    BOOL IsIconic() const { return ::IsIconic(m_hWnd); }
    void GetClientRect(LPRECT lpRect) const { ::GetClientRect(m_hWnd, lpRect); }
    HICON SetIcon(HICON hIcon, BOOL bBigIcon) {
        return reinterpret_cast<HICON>(SendMessage(WM_SETICON, bBigIcon ? ICON_BIG : ICON_SMALL,
                                                   reinterpret_cast<LPARAM>(hIcon)));
    }
    // The window's own copy of its system menu; valid while the window exists, empty without.
    CMenu GetSystemMenu(BOOL bRevert) const { return CMenu(::GetSystemMenu(m_hWnd, bRevert)); }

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
    static LRESULT CALLBACK SubclassProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam,
                                         UINT_PTR uIdSubclass, DWORD_PTR dwRefData);

private:
    void Unbind();

    const MSG* m_pCurrentMsg = nullptr;
};

// Inside a catch block: hands the exception being handled to the application's report.
void ReportHandlerException(const MSG* pMsg = nullptr);
