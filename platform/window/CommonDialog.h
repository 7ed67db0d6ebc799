#pragma once

#include "CDialog.h"

// Base of the system's common dialogs. While one runs, the object is bound to its window,
// so the window's messages pass the object's message map like any dialog's.
class CCommonDialog : public CDialog {
public:
    explicit CCommonDialog(CWnd* pParentWnd) : CDialog(0, pParentWnd) {}

protected:
    // OK and Cancel belong to the system's dialog, which ends itself and gives the result.
    void OnOK() override { Default(); }
    void OnCancel() override { Default(); }

    // From the dialog's hook, once its window exists.
    void BindRunningDialog(HWND hDlg) { SubclassWindow(hDlg); }
    // The system places common dialogs at the owner's corner; we centre them over it.
    void CenterOverOwner() { CenterWindow(::GetWindow(m_hWnd, GW_OWNER)); }
};
