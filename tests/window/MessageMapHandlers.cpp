// Compiled by the window tests, never run: a message map whose one handler comes from the
// command line (MAPPED_HANDLER), to show which handlers a map takes and which it refuses.
#include "CCmdTarget.h"

class CMappedBase : public CCmdTarget {
public:
    void OnBaseCommand() {}
};

// Derived from CCmdTarget too, but not related to the mapped class.
class COtherTarget : public CCmdTarget {
public:
    void OnCommand() {}
};

class CMapped : public CMappedBase {
public:
    void OnCommand() {}
    void OnCommandWithArgument(int) {}

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CMapped, CMappedBase)
ON_COMMAND(1, MAPPED_HANDLER)
END_MESSAGE_MAP()
