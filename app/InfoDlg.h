/*
 * Adds no fields to CDialog, so there is nothing to exchange.
 */
#pragma once

#include "CDialog.h"

// The about box.
class CInfoDlg : public CDialog {
public:
    CInfoDlg();

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    DECLARE_MESSAGE_MAP()
};
