#pragma once

// Resource ids of the exception barrier test program.
#define IDD_EXCEPTION_BARRIER 200
#define IDC_FILEERROR 1100
#define IDC_NOMEMORY 1101
#define IDC_COUNT 1102
#define IDC_COUNTTEXT 1103
#define IDC_DEFAULTRESULT 1104
#define IDC_DIALOGFAILURE 1105
#define IDC_IOERROR 1106
