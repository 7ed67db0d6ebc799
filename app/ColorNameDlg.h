#pragma once

#include "CDialog.h"
#include "CString.h"
#include "Controls.h"

// Asks for the name of a new colour; on OK the name goes to *m_pstrResult.
class CColorNameDlg : public CDialog {
public:
    explicit CColorNameDlg(CWnd* pParent = nullptr);

    CString* m_pstrResult = nullptr;
    CEdit m_edit;
    CString m_strName;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    DECLARE_MESSAGE_MAP()
};
