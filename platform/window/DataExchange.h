#pragma once

#include "CString.h"
#include "CWnd.h"

// One exchange between a window's controls and its members, in one direction.
class CDataExchange {
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
        : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}

    // The control's window; a missing control is a fault of the program.
    HWND PrepareCtrl(int nIDC) const;

    BOOL m_bSaveAndValidate; // TRUE: out of the controls
    CWnd* m_pDlgWnd;
};

// Attaches the control object to the dialog's control of this run; its messages are not routed.
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);
// Into the controls: the control shows value; out of them: value gets the control's whole text.
void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
