#include "CFileDialog.h"

#include "CommonDialogLibrary.h"

#include <cstring>

BEGIN_MESSAGE_MAP(CFileDialog, CCommonDialog)
END_MESSAGE_MAP()

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCSTR lpszDefExt, LPCSTR lpszFileName,
                         DWORD dwFlags, LPCSTR lpszFilter, CWnd* pParentWnd)
    : CCommonDialog(pParentWnd), m_ofn(), m_bOpenFileDialog(bOpenFileDialog),
      m_strDefExt(lpszDefExt), m_szFileName(), m_szFileTitle() {
    m_ofn.lStructSize = sizeof m_ofn;
    m_ofn.Flags = dwFlags | OFN_ENABLEHOOK | OFN_EXPLORER | OFN_ENABLESIZING;
    m_ofn.lpfnHook = &HookProc;
    m_ofn.lpstrFile = m_szFileName;
    m_ofn.nMaxFile = MAX_PATH;
    m_ofn.lpstrFileTitle = m_szFileTitle;
    m_ofn.nMaxFileTitle = sizeof m_szFileTitle;
    if (lpszFileName)
        std::strncpy(m_szFileName, lpszFileName, MAX_PATH - 1);
    if (lpszDefExt)
        m_ofn.lpstrDefExt = m_strDefExt;
    if (lpszFilter) {
        // The system wants NUL between text and pattern and a double NUL at the end.
        char* filter = m_strFilter.GetBufferSetLength(static_cast<int>(std::strlen(lpszFilter)));
        std::strcpy(filter, lpszFilter);
        for (char* p = filter; *p; ++p)
            if (*p == '|')
                *p = '\0';
        m_ofn.lpstrFilter = filter;
    }
}

INT_PTR CFileDialog::DoModal() {
    m_ofn.hwndOwner = OwnerForModal();
    m_ofn.lCustData = reinterpret_cast<LPARAM>(this);
    auto run = m_bOpenFileDialog
                   ? CommonDialogFunction<decltype(&::GetOpenFileNameA)>("GetOpenFileNameA")
                   : CommonDialogFunction<decltype(&::GetSaveFileNameA)>("GetSaveFileNameA");
    return run && run(&m_ofn) ? IDOK : IDCANCEL;
}

// The hook runs in the explorer dialog's inner child; the object binds to the dialog itself.
UINT_PTR CALLBACK CFileDialog::HookProc(HWND hWnd, UINT message, WPARAM, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        auto* self = reinterpret_cast<CFileDialog*>(reinterpret_cast<OPENFILENAMEA*>(lParam)->lCustData);
        self->BindRunningDialog(::GetParent(hWnd));
    } else if (message == WM_NOTIFY &&
               reinterpret_cast<const NMHDR*>(lParam)->code == static_cast<UINT>(CDN_INITDONE)) {
        auto* self = static_cast<CFileDialog*>(CWnd::FromHandlePermanent(::GetParent(hWnd)));
        if (self)
            self->CenterOverOwner();
    }
    return 0;
}
