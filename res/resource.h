#pragma once

// Resource ids of Tintora. Dialogs and strings are separate namespaces, so
// IDD_MAIN and IDS_TABLEFULL may share the number 102.

#define IDD_INFO 100
#define IDS_INFOMENU 101
#define IDD_MAIN 102
#define IDS_TABLEFULL 102
#define IDR_APPICON 128
#define IDD_COLORNAME 129

// System command of the about box; the low four bits are free for the system.
#define IDM_INFO 0x0010

#define IDC_ADDCOLOR 1000
#define IDC_COLORLIST 1001
#define IDC_NAMEEDIT 1002
#define IDC_SAVE 1003

#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif
