/*
 * Reads a window's system menu from inside the process that owns it. A message hook brings the
 * probe DLL into the window's thread, a posted message sets it to work, and its answer comes back
 * through a shared mapping, with an event to say that it is there. Both objects are named after
 * the process id and must exist before the message is posted. The text in the mapping is then
 * split into one MenuItem a line.
 */
#include "Driver.h"
#include "MenuDump.h"

#include <sstream>

namespace e2e {

namespace {

// Closes its handle on every way out of SystemMenuItems. Null means none, which is what the two
// Create calls below return on failure; a copy would close the same handle twice.
struct Handle {
    HANDLE h;
    explicit Handle(HANDLE handle) : h(handle) {}
    ~Handle() {
        if (h)
            CloseHandle(h);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
};

} // namespace

std::vector<MenuItem> SystemMenuItems(HWND hwnd) {
    std::vector<MenuItem> items;
    DWORD pid = 0;
    const DWORD thread = GetWindowThreadProcessId(hwnd, &pid);
    const std::wstring probe =
        FileFromEnvironmentOrBeside(L"TINTORA_MENU_PROBE", L"DriverMenuProbe.dll");
    HMODULE module = LoadLibraryW(probe.c_str());
    // The decorated name is that of a 32-bit stdcall function, whose three parameters of 4 bytes
    // make 12; the plain name is tried next.
    auto* hook = module ? GetProcAddress(module, "ProbeGetMessage@12") : nullptr;
    if (!hook && module)
        hook = GetProcAddress(module, "ProbeGetMessage");
    if (!hook) {
        ADD_FAILURE() << "cannot load the menu probe " << Utf8(probe);
        if (module)
            FreeLibrary(module);
        return items;
    }

    wchar_t name[64];
    menu_dump::ObjectName(name, menu_dump::Object::Dump, pid);
    Handle mapping(CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                      sizeof(menu_dump::Dump), name));
    menu_dump::ObjectName(name, menu_dump::Object::Done, pid);
    // Manual reset and not signalled at first, so a signal given before the wait begins is not
    // lost.
    Handle done(CreateEventW(nullptr, TRUE, FALSE, name));
    // The system loads the probe into the program's GUI thread, which calls it for the
    // message posted below when it next takes one.
    HHOOK hooked =
        mapping.h && done.h && thread
            ? SetWindowsHookExW(WH_GETMESSAGE,
                                reinterpret_cast<HOOKPROC>(reinterpret_cast<void*>(hook)), module,
                                thread)
            : nullptr;
    const bool answered =
        hooked && PostMessageW(hwnd, RegisterWindowMessageW(menu_dump::kAskMessage), 0, 0) &&
        WaitForSingleObject(done.h, kTimeoutMs) == WAIT_OBJECT_0;
    // The hook goes before FreeLibrary, as its procedure lies in that module.
    if (hooked)
        UnhookWindowsHookEx(hooked);
    FreeLibrary(module);
    const auto* dump =
        answered
            ? static_cast<const menu_dump::Dump*>(MapViewOfFile(mapping.h, FILE_MAP_READ, 0, 0, 0))
            : nullptr;
    // A negative count marks an answer without a readable menu.
    if (!dump || dump->count < 0) {
        ADD_FAILURE() << "the menu probe could not read the system menu of window "
                      << static_cast<const void*>(hwnd) << " in process " << pid
                      << (hooked ? answered ? "" : " (no answer within the timeout)"
                                 : " (no hook on its thread)");
        if (dump)
            UnmapViewOfFile(dump);
        return items;
    }
    // Copied before the view is unmapped; wcsnlen keeps the read within kChars even without a
    // terminator.
    std::wistringstream lines(std::wstring(dump->text, wcsnlen(dump->text, menu_dump::kChars)));
    UnmapViewOfFile(dump);
    std::wstring line;
    while (std::getline(lines, line)) {
        MenuItem item{};
        // A line holds id, state and text between tabs: "61536\t0\t&Close" gives 61536, 0 and
        // "&Close". Only the first two tabs split, so a tab before a shortcut stays in the text.
        const size_t tab1 = line.find(L'\t'), tab2 = line.find(L'\t', tab1 + 1);
        item.id = static_cast<UINT>(std::wcstoul(line.c_str(), nullptr, 10));
        item.state = static_cast<UINT>(std::wcstoul(line.c_str() + tab1 + 1, nullptr, 10));
        item.text = line.substr(tab2 + 1);
        items.push_back(item);
    }
    return items;
}

} // namespace e2e
