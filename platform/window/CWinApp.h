#pragma once

#include "CCmdTarget.h"
#include "CException.h"
#include "WideText.h"

class CWnd;

#define ID_HELP 0xE146

// The application object: exactly one, a global of the program. The process entry of the
// layer finds it, names it after the executable and runs it.
class CWinApp : public CCmdTarget {
public:
    explicit CWinApp(const wchar_t* pszAppName = nullptr);
    ~CWinApp() override;

    virtual BOOL InitApplication();
    // Runs the program (its main dialog, modally); what it returns is the program's affair.
    virtual BOOL InitInstance();
    virtual int ExitInstance();

    // An exception left a message handler: report it; the message counts as handled.
    virtual void ProcessWndProcException(const CException& e, const MSG* pMsg);

    // Help for the dialog that has the focus, or the nearest dialog owning it.
    void OnHelp();

    HICON LoadIcon(UINT nIDResource) const;

    // Does nothing: the system gives dialog controls their 3D look by itself.
    BOOL Enable3dControlsStatic() { return TRUE; }

    // Wide, taken from the executable's wide path: right on long paths and on every code page.
    const wchar_t* m_pszAppName = nullptr;
    const wchar_t* m_pszHelpFilePath = nullptr;
    HINSTANCE m_hInstance = nullptr;
    LPSTR m_lpCmdLine = nullptr;
    int m_nCmdShow = SW_SHOWNORMAL;
    CWnd* m_pMainWnd = nullptr;

    // Called by the process entry before InitApplication.
    void InitFromModule(HINSTANCE hInstance, LPSTR lpCmdLine, int nCmdShow);

    DECLARE_MESSAGE_MAP()

private:
    CWideText m_ownAppName;
    CWideText m_ownHelpFilePath;
};

CWinApp* AfxGetApp();
HINSTANCE AfxGetInstanceHandle();

// No control in our dialogs is an ActiveX control, so there is nothing to set up.
inline void AfxEnableControlContainer(void* = nullptr) {}
