#include "CDialog.h"

#include "CWinApp.h"

#include <cstring>

namespace {

// A template at 0,0 without a placement style of its own is centred by us, as users expect.
// Resource data carries no alignment promise, so fields are copied out, not cast to.
bool TemplateLeavesPlacementToUs(const void* pTemplate) {
    const BYTE* p = static_cast<const BYTE*>(pTemplate);
    WORD head[2];
    std::memcpy(head, p, sizeof head);
    const bool extended = head[0] == 1 && head[1] == 0xFFFF;
    // DLGTEMPLATEEX: version, signature, help id, extended style, style, count, x, y.
    // DLGTEMPLATE: style, extended style, count, x, y.
    const std::size_t styleAt = extended ? 12 : 0, xAt = extended ? 18 : 10;
    DWORD style;
    short xy[2];
    std::memcpy(&style, p + styleAt, sizeof style);
    std::memcpy(xy, p + xAt, sizeof xy);
    return xy[0] == 0 && xy[1] == 0 && !(style & (DS_CENTER | DS_CENTERMOUSE | DS_ABSALIGN));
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
    HRSRC hRes = ::FindResourceA(hInst, MAKEINTRESOURCEA(m_nIDTemplate), RT_DIALOG);
    HGLOBAL hTemplate = hRes ? ::LoadResource(hInst, hRes) : nullptr;
    const void* pTemplate = hTemplate ? ::LockResource(hTemplate) : nullptr;
    if (!pTemplate)
        return -1;
    m_bCenter = TemplateLeavesPlacementToUs(pTemplate);
    // Wide: the system keeps the template's texts (captions such as "Info über Tintora") as they
    // are, instead of passing them through the system code page.
    return ::DialogBoxIndirectParamW(hInst, static_cast<LPCDLGTEMPLATEW>(pTemplate),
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

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

LRESULT CDialog::OnHelpMessage(WPARAM, LPARAM) {
    const bool modified =
        (::GetKeyState(VK_SHIFT) | ::GetKeyState(VK_CONTROL) | ::GetKeyState(VK_MENU)) & 0x8000;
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
