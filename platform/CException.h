#pragma once

// Base of the layer's exceptions. Thrown by value, caught by reference.
class CException {
public:
    virtual ~CException() = default;

    // Shows the error in a modal message box owned by the main window (window builds only).
    void ReportError() const;

protected:
    // Id of the string resource with the message; "%1" in it stands for GetMessageArgument(),
    // a UTF-8 text, and "%2" for GetMessageNumber() in decimal.
    virtual unsigned int GetMessageId() const = 0;
    virtual const char* GetMessageArgument() const { return ""; }
    virtual long GetMessageNumber() const { return 0; }
};

// Raised when memory runs out while the layer builds a string or a window object.
class CMemoryException : public CException {
protected:
    unsigned int GetMessageId() const override;
};

// A fault of the program itself, such as a dialog without the control its code expects, or an
// exception from outside the layer.
class CInternalFailure : public CException {
protected:
    unsigned int GetMessageId() const override;
};
