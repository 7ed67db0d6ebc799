#include "CWinApp.h"

#include "CDialog.h"
#include "ModulePath.h"

#include <cstdlib>

namespace {
CWinApp* g_pApp = nullptr;
}

CWinApp* AfxGetApp() { return g_pApp; }
HINSTANCE AfxGetInstanceHandle() { return g_pApp ? g_pApp->m_hInstance : ::GetModuleHandleA(nullptr); }

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
END_MESSAGE_MAP()

CWinApp::CWinApp(const wchar_t* pszAppName) : m_pszAppName(pszAppName) { g_pApp = this; }

CWinApp::~CWinApp() {
    if (g_pApp == this)
        g_pApp = nullptr;
    std::free(m_pszOwnAppName);
    std::free(m_pszOwnHelpFilePath);
}

void CWinApp::InitFromModule(HINSTANCE hInstance, LPSTR lpCmdLine, int nCmdShow) {
    m_hInstance = hInstance;
    m_lpCmdLine = lpCmdLine;
    m_nCmdShow = nCmdShow;

    wchar_t* path = ModuleFilePath(hInstance);
    const ModuleNames names = SplitModulePath(path ? path : L"");
    std::free(path);
    m_pszOwnAppName = names.pszAppName;
    m_pszOwnHelpFilePath = names.pszHelpFilePath;
    if (!m_pszAppName || !*m_pszAppName)
        m_pszAppName = m_pszOwnAppName ? m_pszOwnAppName : L"";
    m_pszHelpFilePath = m_pszOwnHelpFilePath ? m_pszOwnHelpFilePath : L"";
}

BOOL CWinApp::InitApplication() { return TRUE; }
BOOL CWinApp::InitInstance() { return TRUE; }

int CWinApp::Run() {
    MSG msg;
    while (::GetMessageA(&msg, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
    return ExitInstance();
}

int CWinApp::ExitInstance() { return 0; }

void CWinApp::ProcessWndProcException(const CException& e, const MSG*) { e.ReportError(); }

HICON CWinApp::LoadIcon(UINT nIDResource) const {
    return ::LoadIconA(m_hInstance, MAKEINTRESOURCEA(nIDResource));
}

void CWinApp::OnHelp() {
    for (HWND hWnd = ::GetFocus(); hWnd; hWnd = ::GetParent(hWnd)) {
        if (CDialog* dialog = dynamic_cast<CDialog*>(CWnd::FromHandlePermanent(hWnd))) {
            if (dialog->m_nIDHelp != 0) {
                ::WinHelpW(hWnd, m_pszHelpFilePath, HELP_CONTEXT, HID_BASE_RESOURCE + dialog->m_nIDHelp);
                return;
            }
        }
    }
}
