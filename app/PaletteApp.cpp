#include "PaletteApp.h"

#include "PaletteDlg.h"

BEGIN_MESSAGE_MAP(CPaletteApp, CWinApp)
ON_COMMAND(ID_HELP, CWinApp::OnHelp)
END_MESSAGE_MAP()

CPaletteApp theApp;

BOOL CPaletteApp::InitInstance() {
    AfxEnableControlContainer();
    Enable3dControlsStatic();

    CPaletteDlg dlg;
    m_pMainWnd = &dlg;
    dlg.DoModal();

    // The dialog was the whole program: no message loop of our own.
    return FALSE;
}
