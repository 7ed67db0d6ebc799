/*
 * Takes a colour name from an edit field that starts empty and copies it out on OK. UpdateData
 * runs DoDataExchange in both directions: FALSE fills the field from m_strName, TRUE reads it
 * back.
 */
#include "ColorNameDlg.h"

#include "DataExchange.h"
#include "resource.h"

BEGIN_MESSAGE_MAP(CColorNameDlg, CDialog)
END_MESSAGE_MAP()

CColorNameDlg::CColorNameDlg(CWnd* pParent) : CDialog(IDD_COLORNAME, pParent), m_strName("") {}

void CColorNameDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_NAMEEDIT, m_edit);
    DDX_Text(pDX, IDC_NAMEEDIT, m_strName);
}

BOOL CColorNameDlg::OnInitDialog() {
    CDialog::OnInitDialog();

    // Every run starts with an empty field, whatever the last run confirmed.
    m_strName = "";
    UpdateData(FALSE);
    return TRUE;
}

void CColorNameDlg::OnOK() {
    UpdateData(TRUE);
    if (m_pstrResult)
        *m_pstrResult = m_strName;
    CDialog::OnOK();
}
