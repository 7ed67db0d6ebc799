#pragma once

#include "CException.h"

// A common dialog that failed for another reason than the user's cancel, with the code that
// CommDlgExtendedError gave.
class CCommonDialogFailure : public CException {
public:
    explicit CCommonDialogFailure(unsigned long dwError);

    unsigned long m_dwError;

protected:
    unsigned int GetMessageId() const override;
    const char* GetMessageArgument() const override { return m_szCode; }

private:
    char m_szCode[12]; // "0x" and the code in hexadecimal
};
