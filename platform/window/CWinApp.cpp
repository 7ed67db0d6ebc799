/*
 * Keeps a pointer to the application object for AfxGetApp from its construction to its
 * destruction, and holds defaults for the steps a derived class can override. InitFromModule fills
 * in the instance, command line and names; OnHelp passes the help path to WinHelp for the dialog
 * around the focus.
 */
#include "CWinApp.h"

#include "CDialog.h"
#include "ModulePath.h"

#include <utility>

namespace {
CWinApp* g_pApp = nullptr;
}

CWinApp* AfxGetApp() {
    return g_pApp;
}
HINSTANCE AfxGetInstanceHandle() {
    return g_pApp ? g_pApp->m_hInstance : ::GetModuleHandleA(nullptr);
}

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
END_MESSAGE_MAP()

CWinApp::CWinApp(const wchar_t* pszAppName) : m_pszAppName(pszAppName) {
    g_pApp = this;
}

CWinApp::~CWinApp() {
    if (g_pApp == this)
        g_pApp = nullptr;
}

void CWinApp::InitFromModule(HINSTANCE hInstance, LPSTR lpCmdLine, int nCmdShow) {
    m_hInstance = hInstance;
    m_lpCmdLine = lpCmdLine;
    m_nCmdShow = nCmdShow;

    // Without memory for them the names stay empty: the program still runs, less well named.
    try {
        ModuleNames names = SplitModulePath(ModuleFilePath(hInstance).Get());
        m_ownAppName = std::move(names.appName);
        m_ownHelpFilePath = std::move(names.helpFilePath);
    } catch (const CMemoryException&) {
    }
    // A constructor name wins unless it is null or empty. The pointers set here lead into the
    // m_own members, which must not change afterwards.
    if (!m_pszAppName || !*m_pszAppName)
        m_pszAppName = m_ownAppName.Get();
    m_pszHelpFilePath = m_ownHelpFilePath.Get();
}

BOOL CWinApp::InitApplication() {
    return TRUE;
}
BOOL CWinApp::InitInstance() {
    return TRUE;
}

int CWinApp::ExitInstance() {
    return 0;
}

void CWinApp::ProcessWndProcException(const CException& e, const MSG*) {
    e.ReportError();
}

HICON CWinApp::LoadIcon(UINT nIDResource) const {
    return ::LoadIconA(m_hInstance, MAKEINTRESOURCEA(nIDResource));
}

void CWinApp::OnHelp() {
    for (HWND hWnd = ::GetFocus(); hWnd; hWnd = ::GetParent(hWnd)) {
        if (CDialog* dialog = dynamic_cast<CDialog*>(CWnd::FromHandlePermanent(hWnd))) {
            // Common dialogs have template number 0 and are passed over, so the search goes on to
            // their owner. Template 102 gives context 0x20066.
            if (dialog->m_nIDHelp != 0) {
                ::WinHelpW(hWnd, m_pszHelpFilePath, HELP_CONTEXT,
                           HID_BASE_RESOURCE + dialog->m_nIDHelp);
                return;
            }
        }
    }
}
