#pragma once

// What the menu probe, loaded into the program under test, hands the driver: a mapping and an
// event, both named after the program's process. The driver asks by posting kAskMessage to
// the window; the probe writes the window's system menu into the mapping and sets the event.
#include <windows.h>

#include <cwchar>

namespace menu_dump {

constexpr wchar_t kAskMessage[] = L"tintora-e2e-menu-dump";
constexpr size_t kChars = 32768;

struct Dump {
    LONG count;           // items, or -1 when the menu could not be read
    wchar_t text[kChars]; // a line an item: "id<TAB>state<TAB>text"
};

// The names of the two objects of a process: "tintora-e2e-menu-<kind>-<pid>".
enum class Object { Dump, Done };
inline void ObjectName(wchar_t (&name)[64], Object object, DWORD pid) {
    swprintf(name, 64, L"tintora-e2e-menu-%ls-%lu", object == Object::Dump ? L"dump" : L"done",
             pid);
}

} // namespace menu_dump
