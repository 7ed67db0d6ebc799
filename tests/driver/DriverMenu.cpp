#include "Driver.h"

#include <tlhelp32.h>

#include <sstream>

namespace e2e {

namespace {

constexpr size_t kMappingChars = 32768; // as DriverMenuProbe.cpp expects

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

// Runs fn(arg) on a new thread in the process; its exit code, or -1.
DWORD RunRemote(HANDLE process, LPTHREAD_START_ROUTINE fn, LPVOID arg) {
    Handle thread(CreateRemoteThread(process, nullptr, 0, fn, arg, 0, nullptr));
    DWORD code = static_cast<DWORD>(-1);
    if (thread.h && WaitForSingleObject(thread.h, kTimeoutMs) == WAIT_OBJECT_0)
        GetExitCodeThread(thread.h, &code);
    return code;
}

// Where the process has loaded the module of this file name, or null. A thread's exit code
// holds only 32 bits of LoadLibraryW's answer, which on x64 is a 64-bit address.
BYTE* RemoteModule(DWORD pid, const std::wstring& path) {
    const std::wstring name = path.substr(path.find_last_of(L"\\/") + 1);
    Handle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, pid));
    if (snapshot.h == INVALID_HANDLE_VALUE) {
        snapshot.h = nullptr;
        return nullptr;
    }
    MODULEENTRY32W module{};
    module.dwSize = sizeof module;
    for (BOOL more = Module32FirstW(snapshot.h, &module); more;
         more = Module32NextW(snapshot.h, &module))
        if (_wcsicmp(module.szModule, name.c_str()) == 0)
            return module.modBaseAddr;
    return nullptr;
}

} // namespace

std::vector<MenuItem> SystemMenuItems(HWND hwnd) {
    std::vector<MenuItem> items;
    const DWORD pid = PidOf(hwnd);
    const std::wstring probe =
        FileFromEnvironmentOrBeside(L"TINTORA_MENU_PROBE", L"DriverMenuProbe.dll");
    HMODULE local = LoadLibraryW(probe.c_str());
    auto* dump = local ? GetProcAddress(local, "DumpSystemMenu@4") : nullptr;
    if (!dump && local)
        dump = GetProcAddress(local, "DumpSystemMenu");
    if (!dump) {
        ADD_FAILURE() << "cannot load the menu probe " << Utf8(probe);
        return items;
    }
    const auto offset =
        reinterpret_cast<BYTE*>(reinterpret_cast<void*>(dump)) - reinterpret_cast<BYTE*>(local);

    wchar_t name[64];
    swprintf(name, 64, L"tintora-e2e-menu-%lu", pid);
    Handle mapping(CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                      kMappingChars * sizeof(wchar_t), name));
    Handle process(OpenProcess(PROCESS_ALL_ACCESS, FALSE, pid));
    void* remotePath = process.h ? VirtualAllocEx(process.h, nullptr, (probe.size() + 1) * 2,
                                                  MEM_COMMIT, PAGE_READWRITE)
                                 : nullptr;
    DWORD count = static_cast<DWORD>(-1);
    if (mapping.h && remotePath &&
        WriteProcessMemory(process.h, remotePath, probe.c_str(), (probe.size() + 1) * 2, nullptr)) {
        // kernel32 sits at the same address in every process, so our LoadLibraryW is theirs.
        HMODULE kernel32 = GetModuleHandleW(L"kernel32.dll");
        auto* loadLibrary = reinterpret_cast<LPTHREAD_START_ROUTINE>(
            reinterpret_cast<void*>(GetProcAddress(kernel32, "LoadLibraryW")));
        auto* freeLibrary = reinterpret_cast<LPTHREAD_START_ROUTINE>(
            reinterpret_cast<void*>(GetProcAddress(kernel32, "FreeLibrary")));
        RunRemote(process.h, loadLibrary, remotePath);
        if (BYTE* remoteModule = RemoteModule(pid, probe)) {
            auto* remoteDump = reinterpret_cast<LPTHREAD_START_ROUTINE>(
                reinterpret_cast<void*>(remoteModule + offset));
            count = RunRemote(process.h, remoteDump, hwnd);
            RunRemote(process.h, freeLibrary, remoteModule);
        }
    }
    if (remotePath)
        VirtualFreeEx(process.h, remotePath, 0, MEM_RELEASE);
    FreeLibrary(local);
    if (count == static_cast<DWORD>(-1)) {
        ADD_FAILURE() << "the menu probe could not read the system menu of window "
                      << static_cast<const void*>(hwnd) << " in process " << pid;
        return items;
    }

    const auto* text =
        static_cast<const wchar_t*>(MapViewOfFile(mapping.h, FILE_MAP_READ, 0, 0, 0));
    std::wistringstream lines(std::wstring(text, wcsnlen(text, kMappingChars)));
    UnmapViewOfFile(text);
    std::wstring line;
    while (std::getline(lines, line)) {
        MenuItem item{};
        const size_t tab1 = line.find(L'\t'), tab2 = line.find(L'\t', tab1 + 1);
        item.id = static_cast<UINT>(std::wcstoul(line.c_str(), nullptr, 10));
        item.state = static_cast<UINT>(std::wcstoul(line.c_str() + tab1 + 1, nullptr, 10));
        item.text = line.substr(tab2 + 1);
        items.push_back(item);
    }
    return items;
}

} // namespace e2e
