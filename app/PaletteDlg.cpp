/*
 * Runs the main window: it collects named colours in m_table, mirrors them in the list box and
 * writes the table out on request. Adding passes through the colour dialog, then the name dialog,
 * and only then touches the list and the stored colours, so a cancel at either step adds nothing.
 * The name travels through m_table.m_strName, which the name dialog fills through a pointer.
 */
#include "PaletteDlg.h"

#include "CPaintDC.h"
#include "CStringResource.h"
#include "CWinApp.h"
#include "ColorCode.h"
#include "DataExchange.h"
#include "HeaderFile.h"
#include "InfoDlg.h"
#include "Save.h"
#include "resource.h"

BEGIN_MESSAGE_MAP(CPaletteDlg, CDialog)
ON_WM_SYSCOMMAND()
ON_WM_PAINT()
ON_WM_QUERYDRAGICON()
ON_BN_CLICKED(IDC_ADDCOLOR, CPaletteDlg::OnAddColor)
ON_BN_CLICKED(IDC_SAVE, CPaletteDlg::OnSave)
END_MESSAGE_MAP()

CPaletteDlg::CPaletteDlg(CWnd* pParent)
    : CDialog(IDD_MAIN, pParent), m_nameDlg(nullptr), m_colorDlg(0, 0, nullptr),
      m_hIcon(AfxGetApp()->LoadIcon(IDR_APPICON)) {}

void CPaletteDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_COLORLIST, m_list);
}

BOOL CPaletteDlg::OnInitDialog() {
    CDialog::OnInitDialog();

    if (CMenu sysMenu = GetSystemMenu(FALSE)) {
        const CStringResource strInfoMenu(IDS_INFOMENU);
        if (!strInfoMenu.IsEmpty()) {
            sysMenu.AppendMenu(MF_SEPARATOR);
            sysMenu.AppendMenu(MF_STRING, IDM_INFO, strInfoMenu);
        }
    }

    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);

    m_table.Reset();
    return TRUE;
}

void CPaletteDlg::OnSysCommand(UINT nID, LPARAM) {
    // Windows uses the low four bits of nID itself, so they are masked off before the comparison.
    if ((nID & 0xFFF0) == IDM_INFO) {
        CInfoDlg dlgAbout;
        dlgAbout.DoModal();
    } else {
        Default();
    }
}

void CPaletteDlg::OnPaint() {
    // CPaintDC begins the painting, so it is built only for the icon case; otherwise the default
    // handling must do that itself.
    if (!IsIconic()) {
        Default();
        return;
    }
    CPaintDC dc(this);
    SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);

    const int cxIcon = ::GetSystemMetrics(SM_CXICON);
    const int cyIcon = ::GetSystemMetrics(SM_CYICON);
    RECT rect;
    GetClientRect(&rect);
    // Centres the icon, rounding an odd gap up: a width of 37 and an icon of 32 give (5 + 1) / 2 =
    // 3.
    const int x = (rect.right - rect.left - cxIcon + 1) / 2;
    const int y = (rect.bottom - rect.top - cyIcon + 1) / 2;
    dc.DrawIcon(x, y, m_hIcon);
}

HCURSOR CPaletteDlg::OnQueryDragIcon() {
    return reinterpret_cast<HCURSOR>(m_hIcon);
}

void CPaletteDlg::OnAddColor() {
    // A full list refuses before any dialog opens, so no choice is made in vain.
    if (m_table.IsFull()) {
        const CStringResource text(IDS_TABLEFULL);
        ::MessageBoxW(m_hWnd, text, AfxGetApp()->m_pszAppName, MB_ICONINFORMATION | MB_OK);
        return;
    }

    m_colorDlg.m_cc.Flags |= CC_FULLOPEN;
    if (m_colorDlg.DoModal() != IDOK)
        return;

    m_nameDlg.m_pstrResult = &m_table.m_strName;
    m_table.m_strName.Empty();
    if (m_nameDlg.DoModal() != IDOK)
        return;

    const std::uint16_t code = ColorToCode(m_colorDlg.m_cc.rgbResult);
    // The count before Append is the index of the new row, so the list is filled first.
    m_list.InsertString(m_table.m_nColorCount, FormatListLine(m_table.m_strName, code));
    m_table.Append(m_table.m_strName, code);
}

void CPaletteDlg::OnSave() {
    // The save variant, so that replacing an existing file is asked first.
    CSave dlg(FALSE, nullptr, "colors.h", OFN_OVERWRITEPROMPT, "Header Files (*.h)|*.h||", nullptr);
    if (dlg.DoModal() != IDOK)
        return;
    WriteHeaderFile(dlg.GetPathName(), m_table);
}
