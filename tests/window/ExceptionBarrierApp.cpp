// A program of the window layer whose handlers throw, so tests can watch the layer catch
// the exceptions, report them and keep the dialog running; its start calls Default() early.
#include "CDialog.h"
#include "CFileDialog.h"
#include "CFileException.h"
#include "CWinApp.h"
#include "ExceptionBarrierIds.h"

#include <cstdio>
#include <new>

namespace {

class CExceptionBarrierDlg : public CDialog {
public:
    CExceptionBarrierDlg() : CDialog(IDD_EXCEPTION_BARRIER) {}

protected:
    // Default handling asked for before any message came through the layer: nothing to pass on.
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        char text[16];
        std::snprintf(text, sizeof text, "%ld", static_cast<long>(Default()));
        ::SetDlgItemTextA(m_hWnd, IDC_DEFAULTRESULT, text);
        return TRUE;
    }
    void OnFileError() {
        throw CFileException(CFileException::sharingViolation, 32, "C:\\x\\colors.h");
    }
    // A write that failed for another reason than room: the box gives the system's number.
    void OnIoError() {
        throw CFileException(CFileException::genericException, 1117, "C:\\x\\colors.h");
    }
    void OnNoMemory() { throw std::bad_alloc(); }
    // A file dialog the system refuses to show: a failure, not a cancel.
    void OnDialogFailure() {
        CFileDialog dlg(FALSE);
        dlg.m_ofn.lStructSize = 0;
        dlg.DoModal();
    }
    // Proof that the dialog still handles its commands after a report.
    void OnCount() {
        char text[16];
        std::snprintf(text, sizeof text, "%d", ++m_nCount);
        ::SetDlgItemTextA(m_hWnd, IDC_COUNTTEXT, text);
    }

    int m_nCount = 0;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CExceptionBarrierDlg, CDialog)
ON_BN_CLICKED(IDC_FILEERROR, CExceptionBarrierDlg::OnFileError)
ON_BN_CLICKED(IDC_IOERROR, CExceptionBarrierDlg::OnIoError)
ON_BN_CLICKED(IDC_NOMEMORY, CExceptionBarrierDlg::OnNoMemory)
ON_BN_CLICKED(IDC_DIALOGFAILURE, CExceptionBarrierDlg::OnDialogFailure)
ON_BN_CLICKED(IDC_COUNT, CExceptionBarrierDlg::OnCount)
END_MESSAGE_MAP()

class CExceptionBarrierApp : public CWinApp {
public:
    BOOL InitInstance() override {
        CExceptionBarrierDlg dlg;
        m_pMainWnd = &dlg;
        dlg.DoModal();
        return FALSE;
    }
};

CExceptionBarrierApp theApp;

} // namespace
