/*
 * Prepares an OPENFILENAMEW whose pointers lead into the object's own text members, so the object
 * must stay in place while the dialog runs. DoModal picks the open or save function. HookProc
 * takes the object from lCustData to bind it, then centres the dialog once its layout is done.
 */
#include "CFileDialog.h"

#include "CommonDialogLibrary.h"

#include <cwchar>

BEGIN_MESSAGE_MAP(CFileDialog, CCommonDialog)
END_MESSAGE_MAP()

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCSTR lpszDefExt, LPCSTR lpszFileName,
                         DWORD dwFlags, LPCSTR lpszFilter, CWnd* pParentWnd)
    : CCommonDialog(pParentWnd), m_ofn(), m_bOpenFileDialog(bOpenFileDialog) {
    m_ofn.lStructSize = sizeof m_ofn;
    // With a hook set, the dialog keeps its explorer style only through OFN_EXPLORER and stays
    // resizable only through OFN_ENABLESIZING.
    m_ofn.Flags = dwFlags | OFN_ENABLEHOOK | OFN_EXPLORER | OFN_ENABLESIZING;
    m_ofn.lpfnHook = &HookProc;
    wchar_t* file = m_fileName.SetLength(kMaxPath - 1);
    file[0] = L'\0';
    if (lpszFileName) {
        CWideText proposed;
        proposed.FromAnsi(lpszFileName);
        std::wcsncpy(file, proposed.Get(), kMaxPath - 1);
    }
    m_ofn.lpstrFile = file;
    m_ofn.nMaxFile = kMaxPath;
    m_ofn.lpstrFileTitle = m_fileTitle.SetLength(MAX_PATH - 1);
    m_ofn.nMaxFileTitle = MAX_PATH;
    if (lpszDefExt) {
        m_defExt.FromAnsi(lpszDefExt);
        m_ofn.lpstrDefExt = m_defExt.Get();
    }
    if (lpszFilter) {
        // The system wants NUL between text and pattern and a double NUL at the end.
        m_filter.FromAnsi(lpszFilter);
        wchar_t* filter = m_filter.SetLength(m_filter.Length());
        // Each character is tested before it is replaced, so the loop ends only at the text's own
        // terminator: "Text|*.txt||" becomes Text, NUL, *.txt, NUL, NUL.
        for (wchar_t* p = filter; *p; ++p)
            if (*p == L'|')
                *p = L'\0';
        m_ofn.lpstrFilter = filter;
    }
}

INT_PTR CFileDialog::DoModal() {
    m_ofn.hwndOwner = OwnerForModal();
    m_ofn.lCustData = reinterpret_cast<LPARAM>(this);
    auto run = m_bOpenFileDialog
                   ? CommonDialogFunction<decltype(&::GetOpenFileNameW)>("GetOpenFileNameW")
                   : CommonDialogFunction<decltype(&::GetSaveFileNameW)>("GetSaveFileNameW");
    return RunCommonDialog(run, &m_ofn);
}

// The hook runs in the explorer dialog's inner child; the object binds to the dialog itself.
UINT_PTR CALLBACK CFileDialog::HookProc(HWND hWnd, UINT message, WPARAM, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        auto* self =
            reinterpret_cast<CFileDialog*>(reinterpret_cast<OPENFILENAMEW*>(lParam)->lCustData);
        self->BindRunningDialog(::GetParent(hWnd));
    } else if (message == WM_NOTIFY &&
               reinterpret_cast<const NMHDR*>(lParam)->code == static_cast<UINT>(CDN_INITDONE)) {
        // Here lParam is the notification, not the OPENFILENAMEW, so the object is found through
        // the window; null when the binding did not succeed.
        auto* self = static_cast<CFileDialog*>(CWnd::FromHandlePermanent(::GetParent(hWnd)));
        if (self)
            self->CenterOverOwner();
    }
    return 0;
}
