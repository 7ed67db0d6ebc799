/*
 * Builds a dialog from IDD_INFO and exchanges no data with its controls.
 */
#include "InfoDlg.h"

#include "resource.h"

BEGIN_MESSAGE_MAP(CInfoDlg, CDialog)
END_MESSAGE_MAP()

CInfoDlg::CInfoDlg() : CDialog(IDD_INFO) {}

void CInfoDlg::DoDataExchange(CDataExchange*) {}
