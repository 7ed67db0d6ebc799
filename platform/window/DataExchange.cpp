/*
 * Moves data between a dialog's controls and its members. PrepareCtrl throws when a control is
 * missing, which ends the exchange there; UpdateData catches it and returns FALSE.
 */
#include "DataExchange.h"

#include "CException.h"

HWND CDataExchange::PrepareCtrl(int nIDC) const {
    HWND hCtrl = ::GetDlgItem(m_pDlgWnd->m_hWnd, nIDC);
    if (!hCtrl)
        throw CInternalFailure();
    return hCtrl;
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl) {
    rControl.Attach(pDX->PrepareCtrl(nIDC));
}

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value) {
    HWND hCtrl = pDX->PrepareCtrl(nIDC);
    if (!pDX->m_bSaveAndValidate) {
        ::SetWindowTextA(hCtrl, value);
        return;
    }
    const int length = ::GetWindowTextLengthA(hCtrl);
    CString text;
    char* buffer = text.GetBufferSetLength(length + 1);
    // The length call may overestimate, so value takes the copied count, 0 for an empty control.
    const int copied = length > 0 ? ::GetWindowTextA(hCtrl, buffer, length + 1) : 0;
    value = CString(buffer, copied);
}
