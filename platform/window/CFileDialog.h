#pragma once

#include "CommonDialog.h"
#include "CString.h"

#include <commdlg.h>

// The system's explorer-style file dialog, open or save variant.
class CFileDialog : public CCommonDialog {
public:
    // lpszFilter: pairs of text and pattern, each followed by "|", the list ended by "||".
    CFileDialog(BOOL bOpenFileDialog, LPCSTR lpszDefExt = nullptr, LPCSTR lpszFileName = nullptr,
                DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCSTR lpszFilter = nullptr,
                CWnd* pParentWnd = nullptr);

    INT_PTR DoModal() override;

    // The full path of the confirmed file.
    CString GetPathName() const { return CString(m_szFileName); }

    OPENFILENAMEA m_ofn;

protected:
    static UINT_PTR CALLBACK HookProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    BOOL m_bOpenFileDialog;
    CString m_strDefExt;
    CString m_strFilter;
    char m_szFileName[MAX_PATH];
    char m_szFileTitle[64];
};
