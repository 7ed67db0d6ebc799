#pragma once

#include "CommonDialog.h"

#include <commdlg.h>

// The system colour dialog. Its 16 custom colours are kept once per process, white at first.
class CColorDialog : public CCommonDialog {
public:
    CColorDialog(COLORREF clrInit = 0, DWORD dwFlags = 0, CWnd* pParentWnd = nullptr);

    INT_PTR DoModal() override;

    static COLORREF* GetSavedCustomColors();

    CHOOSECOLORA m_cc;

protected:
    static UINT_PTR CALLBACK HookProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()
};
