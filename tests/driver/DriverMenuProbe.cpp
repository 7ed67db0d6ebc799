// A DLL the driver hooks into the GUI thread of the program under test to read a system menu
// there: menus cannot be read from another process under Wine (GetSystemMenu fails with error
// 1400). A message hook runs in that thread between two messages, where the program is at
// rest; a remote thread is started by Wine from a signal handler and deadlocks when the
// thread it interrupts holds the C library's heap lock.
#include "MenuDump.h"

namespace {

LONG DumpSystemMenu(HWND window, menu_dump::Dump& out) {
    HMENU menu = GetSystemMenu(window, FALSE);
    const int count = menu ? GetMenuItemCount(menu) : -1;
    if (count < 0)
        return -1;
    size_t used = 0;
    out.text[0] = L'\0';
    for (int i = 0; i < count && used < menu_dump::kChars; ++i) {
        wchar_t text[256] = L"";
        GetMenuStringW(menu, i, text, 256, MF_BYPOSITION);
        const int n = swprintf(out.text + used, menu_dump::kChars - used, L"%u\t%u\t%ls\n",
                               GetMenuItemID(menu, i), GetMenuState(menu, i, MF_BYPOSITION), text);
        if (n < 0)
            break;
        used += n;
    }
    return count;
}

} // namespace

// WH_GETMESSAGE: sees every message the thread takes from its queue.
extern "C" __attribute__((dllexport)) LRESULT CALLBACK ProbeGetMessage(int code, WPARAM removed,
                                                                       LPARAM lp) {
    static const UINT ask = RegisterWindowMessageW(menu_dump::kAskMessage);
    const auto* msg = reinterpret_cast<const MSG*>(lp);
    if (code == HC_ACTION && removed == PM_REMOVE && msg->message == ask) {
        wchar_t name[64];
        menu_dump::ObjectName(name, menu_dump::Object::Dump, GetCurrentProcessId());
        HANDLE mapping = OpenFileMappingW(FILE_MAP_WRITE, FALSE, name);
        auto* out =
            mapping ? static_cast<menu_dump::Dump*>(MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, 0))
                    : nullptr;
        if (out) {
            out->count = DumpSystemMenu(msg->hwnd, *out);
            UnmapViewOfFile(out);
        }
        if (mapping)
            CloseHandle(mapping);
        menu_dump::ObjectName(name, menu_dump::Object::Done, GetCurrentProcessId());
        if (HANDLE done = OpenEventW(EVENT_MODIFY_STATE, FALSE, name)) {
            SetEvent(done);
            CloseHandle(done);
        }
    }
    return CallNextHookEx(nullptr, code, removed, lp);
}
