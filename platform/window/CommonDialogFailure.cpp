/*
 * Turns a common dialog's error code into a message number and a text of that code for the report.
 */
#include "CommonDialogFailure.h"

#include "PlatformStrings.h"

#include <windows.h>

#include <cderr.h>

CCommonDialogFailure::CCommonDialogFailure(unsigned long dwError) : m_dwError(dwError) {
    static const char digits[] = "0123456789ABCDEF";
    char* p = m_szCode;
    *p++ = '0';
    *p++ = 'x';
    // Four digits from the low 16 bits, highest first: 12291 becomes 0x3003.
    for (int shift = 12; shift >= 0; shift -= 4)
        *p++ = digits[(dwError >> shift) & 0xF];
    *p = '\0';
}

unsigned int CCommonDialogFailure::GetMessageId() const {
    switch (m_dwError) {
    case FNERR_BUFFERTOOSMALL:
        return AFX_IDP_DIALOG_PATH_TOO_LONG;
    case FNERR_INVALIDFILENAME:
        return AFX_IDP_DIALOG_BAD_FILE_NAME;
    default:
        return AFX_IDP_DIALOG_FAILED;
    }
}
