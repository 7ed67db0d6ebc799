#pragma once

#include "CUtf8Path.h"
#include "CommonDialog.h"
#include "WideText.h"

#include <commdlg.h>

// The system's explorer-style file dialog, open or save variant. It runs on the wide API, so
// the chosen path arrives whole, whatever its characters and length.
class CFileDialog : public CCommonDialog {
public:
    // lpszFilter: pairs of text and pattern, each followed by "|", the list ended by "||".
    CFileDialog(BOOL bOpenFileDialog, LPCSTR lpszDefExt = nullptr, LPCSTR lpszFileName = nullptr,
                DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCSTR lpszFilter = nullptr,
                CWnd* pParentWnd = nullptr);

    // IDOK, IDCANCEL; a failure of the dialog itself raises CCommonDialogFailure.
    INT_PTR DoModal() override;

    // The full path of the confirmed file, as the layer's file calls take it.
    CUtf8Path GetPathName() const { return CUtf8Path(m_fileName.ToUtf8()); }

    OPENFILENAMEW m_ofn;

    // The longest path the system's file calls take, in characters.
    static constexpr DWORD kMaxPath = 32768;

protected:
    static UINT_PTR CALLBACK HookProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    BOOL m_bOpenFileDialog;
    CWideText m_defExt;
    CWideText m_filter;
    CWideText m_fileName;
    CWideText m_fileTitle;
};
