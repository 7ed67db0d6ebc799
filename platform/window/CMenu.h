#pragma once

#include <windows.h>

// A menu's handle, by value; it owns nothing.
class CMenu {
public:
    explicit CMenu(HMENU hMenu = nullptr) : m_hMenu(hMenu) {}
    explicit operator bool() const { return m_hMenu != nullptr; }

    HMENU m_hMenu;

    // Wide, so the item's text does not pass through the system code page.
    BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, const wchar_t* lpszNewItem = nullptr) {
        return ::AppendMenuW(m_hMenu, nFlags, nIDNewItem, lpszNewItem);
    }
};
