#include "CDialog.h"

#include "CWinApp.h"

namespace {

// A template at 0,0 without a placement style of its own is centred by us, as users expect.
bool TemplateLeavesPlacementToUs(const void* pTemplate) {
    const WORD* words = static_cast<const WORD*>(pTemplate);
    const bool extended = words[0] == 1 && words[1] == 0xFFFF;
    DWORD style;
    short x, y;
    if (extended) {
        const BYTE* p = static_cast<const BYTE*>(pTemplate);
        style = *reinterpret_cast<const DWORD*>(p + 12);
        x = *reinterpret_cast<const short*>(p + 18);
        y = *reinterpret_cast<const short*>(p + 20);
    } else {
        const DLGTEMPLATE* t = static_cast<const DLGTEMPLATE*>(pTemplate);
        style = t->style;
        x = t->x;
        y = t->y;
    }
    return x == 0 && y == 0 && !(style & (DS_CENTER | DS_CENTERMOUSE | DS_ABSALIGN));
}

} // namespace

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, CDialog::OnOK)
    ON_COMMAND(IDCANCEL, CDialog::OnCancel)
    ON_MESSAGE(WM_HELP, CDialog::OnHelpMessage)
END_MESSAGE_MAP()

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_nIDHelp(nIDTemplate), m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

HWND CDialog::OwnerForModal() const {
    if (m_pParentWnd)
        return m_pParentWnd->m_hWnd;
    CWinApp* app = AfxGetApp();
    if (app && app->m_pMainWnd && app->m_pMainWnd != this)
        return app->m_pMainWnd->m_hWnd;
    return nullptr;
}

INT_PTR CDialog::DoModal() {
    HINSTANCE hInst = AfxGetInstanceHandle();
    HRSRC hRes = ::FindResourceA(hInst, MAKEINTRESOURCEA(m_nIDTemplate), MAKEINTRESOURCEA(5));
    HGLOBAL hTemplate = hRes ? ::LoadResource(hInst, hRes) : nullptr;
    const void* pTemplate = hTemplate ? ::LockResource(hTemplate) : nullptr;
    if (!pTemplate)
        return -1;
    m_bCenter = TemplateLeavesPlacementToUs(pTemplate);
    return ::DialogBoxIndirectParamA(hInst, static_cast<LPCDLGTEMPLATEA>(pTemplate),
                                     OwnerForModal(), &StartDlgProc,
                                     reinterpret_cast<LPARAM>(this));
}

INT_PTR CALLBACK CDialog::StartDlgProc(HWND hWnd, UINT message, WPARAM, LPARAM lParam) {
    if (message != WM_INITDIALOG)
        return FALSE;
    CDialog* dialog = reinterpret_cast<CDialog*>(lParam);
    if (!dialog->SubclassWindow(hWnd))
        return TRUE;
    return dialog->HandleInitDialog();
}

BOOL CDialog::HandleInitDialog() {
    BOOL result = TRUE;
    try {
        result = OnInitDialog();
    } catch (...) {
        ReportHandlerException();
    }
    if (m_bCenter)
        CenterWindow(::GetWindow(m_hWnd, GW_OWNER));
    return result;
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

BOOL CDialog::OnCmdMsg(UINT nID, int nCode) {
    if (CWnd::OnCmdMsg(nID, nCode))
        return TRUE;
    CWinApp* app = AfxGetApp();
    return app && app->OnCmdMsg(nID, nCode);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

LRESULT CDialog::OnHelpMessage(WPARAM, LPARAM) {
    const bool modified = (::GetKeyState(VK_SHIFT) | ::GetKeyState(VK_CONTROL) |
                           ::GetKeyState(VK_MENU)) & 0x8000;
    CWinApp* app = AfxGetApp();
    if (modified || !app)
        return Default();
    // Help goes to the main window as a command, like any other; the application answers it.
    if (app->m_pMainWnd && app->m_pMainWnd->m_hWnd)
        app->m_pMainWnd->SendMessage(WM_COMMAND, ID_HELP, 0);
    else
        app->OnCmdMsg(ID_HELP, 0);
    return TRUE;
}
