/*
 * Passes its arguments straight to CColorDialog, with zero or null defaults.
 */
#pragma once

#include "CColorDialog.h"

class CColor : public CColorDialog {
public:
    CColor(COLORREF clrInit = 0, DWORD dwFlags = 0, CWnd* pParentWnd = nullptr)
        : CColorDialog(clrInit, dwFlags, pParentWnd) {}

    DECLARE_MESSAGE_MAP()
};
