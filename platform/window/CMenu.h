#pragma once

#include <windows.h>

class CMenu {
public:
    HMENU m_hMenu = nullptr;

    // Wide, so the item's text does not pass through the system code page.
    BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, const wchar_t* lpszNewItem = nullptr) {
        return ::AppendMenuW(m_hMenu, nFlags, nIDNewItem, lpszNewItem);
    }
};
