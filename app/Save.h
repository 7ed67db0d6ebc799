/*
 * Forwards its arguments to CFileDialog; the default flags hide the read-only box and ask before
 * an existing file is replaced.
 */
#pragma once

#include "CFileDialog.h"

class CSave : public CFileDialog {
public:
    CSave(BOOL bOpenFileDialog, LPCSTR lpszDefExt = nullptr, LPCSTR lpszFileName = nullptr,
          DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCSTR lpszFilter = nullptr,
          CWnd* pParentWnd = nullptr)
        : CFileDialog(bOpenFileDialog, lpszDefExt, lpszFileName, dwFlags, lpszFilter, pParentWnd) {}

    DECLARE_MESSAGE_MAP()
};
