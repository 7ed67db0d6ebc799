#pragma once

#include "CWnd.h"

// Help contexts of dialogs are their template numbers above this base.
#define HID_BASE_RESOURCE 0x20000

// A modal dialog built from a dialog template in the program's resources.
class CDialog : public CWnd {
public:
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);

    // Runs the dialog; IDOK, IDCANCEL (or what EndDialog was given), -1 if it cannot be made.
    // Owner: the parent, else the application's main window; the owner is disabled meanwhile.
    virtual INT_PTR DoModal();

    // First exchange into the controls; TRUE puts the focus on the first tab stop.
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    void EndDialog(int nResult) { ::EndDialog(m_hWnd, nResult); }

    // Commands the dialog does not handle go on to the application object.
    BOOL OnCmdMsg(UINT nID, int nCode) override;

    UINT m_nIDHelp;

protected:
    LRESULT OnHelpMessage(WPARAM wParam, LPARAM lParam);

    // The window the dialog gets as owner when it runs.
    HWND OwnerForModal() const;

    UINT m_nIDTemplate;
    CWnd* m_pParentWnd;

    DECLARE_MESSAGE_MAP()

private:
    static INT_PTR CALLBACK StartDlgProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    BOOL HandleInitDialog();

    bool m_bCenter = false;
};
