#pragma once

#include "CDialog.h"
#include "Color.h"
#include "ColorNameDlg.h"
#include "ColorTable.h"
#include "Controls.h"

// The main window: the list of colours named so far and the commands that add and save them.
class CPaletteDlg : public CDialog {
public:
    explicit CPaletteDlg(CWnd* pParent = nullptr);

protected:
    CColorTable m_table; // with the name buffer m_strName
    CColorNameDlg m_nameDlg;
    CColor m_colorDlg;
    CListBox m_list;
    HICON m_hIcon;

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnPaint();
    HCURSOR OnQueryDragIcon();
    void OnAddColor();
    void OnSave();

    DECLARE_MESSAGE_MAP()
};
