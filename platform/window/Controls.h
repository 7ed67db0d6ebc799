#pragma once

#include "CWnd.h"

class CListBox : public CWnd {
public:
    // Places the line at that index; the list never sorts lines placed this way.
    int InsertString(int nIndex, const char* lpszItem) {
        return static_cast<int>(SendMessage(LB_INSERTSTRING, static_cast<WPARAM>(nIndex),
                                            reinterpret_cast<LPARAM>(lpszItem)));
    }
};

class CEdit : public CWnd {};
