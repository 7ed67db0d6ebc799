#include "CWinApp.h"

#include "CDialog.h"

#include <cstring>

namespace {
CWinApp* g_pApp = nullptr;
}

CWinApp* AfxGetApp() { return g_pApp; }
HINSTANCE AfxGetInstanceHandle() { return g_pApp ? g_pApp->m_hInstance : ::GetModuleHandleA(nullptr); }

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
END_MESSAGE_MAP()

CWinApp::CWinApp(const char* pszAppName) : m_strAppName(pszAppName) { g_pApp = this; }

CWinApp::~CWinApp() {
    if (g_pApp == this)
        g_pApp = nullptr;
}

void CWinApp::InitFromModule(HINSTANCE hInstance, LPSTR lpCmdLine, int nCmdShow) {
    m_hInstance = hInstance;
    m_lpCmdLine = lpCmdLine;
    m_nCmdShow = nCmdShow;

    char path[MAX_PATH];
    const DWORD length = ::GetModuleFileNameA(hInstance, path, MAX_PATH);
    const CString modulePath(path, static_cast<int>(length < MAX_PATH ? length : 0));
    const char* full = modulePath.GetString();
    const char* name = full;
    for (const char* p = full; *p; ++p)
        if (*p == '\\' || *p == '/' || *p == ':')
            name = p + 1;
    const char* dot = nullptr;
    for (const char* p = name; *p; ++p)
        if (*p == '.')
            dot = p;
    const int nameEnd = static_cast<int>((dot ? dot : name + std::strlen(name)) - full);

    if (m_strAppName.IsEmpty())
        m_strAppName = CString(name, static_cast<int>(full + nameEnd - name));
    m_strHelpFilePath = CString(full, nameEnd);
    m_strHelpFilePath += ".HLP";
    m_pszAppName = m_strAppName;
    m_pszHelpFilePath = m_strHelpFilePath;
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
                ::WinHelpA(hWnd, m_pszHelpFilePath, HELP_CONTEXT, HID_BASE_RESOURCE + dialog->m_nIDHelp);
                return;
            }
        }
    }
}
