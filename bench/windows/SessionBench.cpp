// What a user feels of Tintora against bare programs, under Wine. Each session starts one
// program and, through its real windows:
//   1. start-up: from just before CreateProcess until the main dialog's X window is mapped
//      (wall time), and the process's CPU time when that news arrives;
//   2. private bytes at idle, 500 ms after the dialog showed (against the bare dialog, which,
//      like Tintora, has not loaded the common dialogs yet);
//   3. Add Color: from posting the click until the colour dialog is mapped; the dialog is
//      cancelled, and private bytes are read again 500 ms later;
//   4. Save: one colour is added (Tintora asks for its name), the file dialog is filled in,
//      and the time runs from posting the click on OK until the file holds its 21 bytes.
// Sessions run in interleaved pairs, Tintora first in every other pair, all from this one
// resident Wine process. The map events come from x_map_watcher on standard input, so nothing
// polls while a program works (Wine 8 sends no EVENT_OBJECT_SHOW to other processes). Per figure it
// prints the median of the per-pair ratios with the 95 % bootstrap interval, and the median
// difference for memory.
//
// Usage: session_bench <Tintora.exe> <bare_dialog.exe> <bare_commands.exe> <pairs> [raw.csv]
// Start-up and idle memory are measured against bare_dialog (the main dialog and nothing else);
// the commands and memory after the colour dialog against bare_commands (the same dialog,
// ChooseColor and GetSaveFileName imported).
#include "MapEvents.h"
#include "Statistics.h"

#include <psapi.h>

#include "resource.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr DWORD kTimeoutMs = 30000;
constexpr DWORD kSettleMs = 500;
constexpr char kColorName[] = "Red";
constexpr DWORD kHeaderBytes = 21; // "#define Red  0xXXXX\r\n"
constexpr int kFileNameField = 1148;

double Ms(LONGLONG from, LONGLONG to) {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return 1000.0 * static_cast<double>(to - from) / static_cast<double>(frequency.QuadPart);
}

LONGLONG Now() {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return now.QuadPart;
}

double CpuMs(HANDLE process) {
    FILETIME created, exited, kernel, user;
    if (!GetProcessTimes(process, &created, &exited, &kernel, &user))
        return -1;
    const auto ticks = [](FILETIME t) {
        return (static_cast<ULONGLONG>(t.dwHighDateTime) << 32) | t.dwLowDateTime;
    };
    return static_cast<double>(ticks(kernel) + ticks(user)) / 10000.0;
}

double PrivateKiB(HANDLE process) {
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(process, &counters, sizeof counters);
    return static_cast<double>(counters.PagefileUsage) / 1024.0;
}

struct Session {
    double startMs = 0, startCpuMs = 0;
    double idleKiB = 0, afterColorKiB = 0;
    double colorDialogMs = 0, saveMs = 0;
};

class Run {
public:
    Run(MapEvents& events, const std::string& exe, bool asksForName)
        : events_(events), exe_(exe), asksForName_(asksForName) {}
    ~Run() {
        if (pi_.hProcess) {
            if (main_)
                PostMessageA(main_, WM_COMMAND, IDCANCEL, 0);
            if (WaitForSingleObject(pi_.hProcess, 10000) != WAIT_OBJECT_0)
                TerminateProcess(pi_.hProcess, 1);
            CloseHandle(pi_.hThread);
            CloseHandle(pi_.hProcess);
        }
    }

    bool Measure(Session& s, const std::string& folder, bool startOnly) {
        return Start(s) && Idle(s) &&
               (startOnly || (AddColorLatency(s) && AddOneColor() && SaveLatency(s, folder)));
    }

    const char* failure = "";

private:
    bool Start(Session& s) {
        STARTUPINFOA si{};
        si.cb = sizeof si;
        std::string command = "\"" + exe_ + "\"";
        events_.Forget();
        const LONGLONG start = Now();
        if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                            &si, &pi_))
            return Fail("CreateProcess failed");
        const LONGLONG shown = events_.WaitForMap("Tintora", false, kTimeoutMs);
        if (!shown)
            return Fail("the main dialog did not show");
        s.startCpuMs = CpuMs(pi_.hProcess);
        s.startMs = Ms(start, shown);
        main_ = FindDialog(pi_.dwProcessId, nullptr);
        return main_ || Fail("the main dialog is not among the windows");
    }

    bool Idle(Session& s) {
        Sleep(kSettleMs);
        s.idleKiB = PrivateKiB(pi_.hProcess);
        return true;
    }

    // Clicks the button; the dialog it opens, and the time from the click until it was mapped.
    HWND ClickForDialog(int button, double* ms, int childId = 0) {
        events_.Forget();
        const LONGLONG clicked = Now();
        PostMessageA(GetDlgItem(main_, button), BM_CLICK, 0, 0);
        const LONGLONG shown = events_.WaitForMap("Tintora", true, kTimeoutMs);
        if (!shown)
            return nullptr;
        if (ms)
            *ms = Ms(clicked, shown);
        return FindDialog(pi_.dwProcessId, main_, childId);
    }

    bool AddColorLatency(Session& s) {
        const HWND color = ClickForDialog(IDC_ADDCOLOR, &s.colorDialogMs);
        if (!color)
            return Fail("the colour dialog did not show");
        PostMessageA(color, WM_COMMAND, IDCANCEL, 0);
        if (!WaitForGone(color, kTimeoutMs))
            return Fail("the colour dialog did not close");
        Sleep(kSettleMs);
        s.afterColorKiB = PrivateKiB(pi_.hProcess);
        return true;
    }

    bool AddOneColor() {
        const HWND color = ClickForDialog(IDC_ADDCOLOR, nullptr);
        if (!color)
            return Fail("the colour dialog did not show again");
        events_.Forget();
        PostMessageA(GetDlgItem(color, IDOK), BM_CLICK, 0, 0);
        if (!asksForName_)
            return WaitForGone(color, kTimeoutMs) || Fail("the colour dialog did not close");
        const HWND name = events_.WaitForMap("Tintora", true, kTimeoutMs)
                              ? FindDialog(pi_.dwProcessId, main_, IDC_NAMEEDIT)
                              : nullptr;
        if (!name)
            return Fail("the name dialog did not show");
        SendMessageA(GetDlgItem(name, IDC_NAMEEDIT), WM_SETTEXT, 0,
                     reinterpret_cast<LPARAM>(kColorName));
        PostMessageA(GetDlgItem(name, IDOK), BM_CLICK, 0, 0);
        return WaitForGone(name, kTimeoutMs) || Fail("the name dialog did not close");
    }

    bool SaveLatency(Session& s, const std::string& folder) {
        const HWND dialog = ClickForDialog(IDC_SAVE, nullptr, kFileNameField);
        if (!dialog)
            return Fail("the file dialog did not show");
        const std::string path = folder + "\\colors.h";
        DeleteFileA(path.c_str());
        const HWND field = GetDlgItem(dialog, kFileNameField);
        if (!field)
            return Fail("the file dialog has no file-name field");
        SendMessageA(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str()));
        const HANDLE change = FindFirstChangeNotificationA(
            folder.c_str(), FALSE,
            FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_SIZE | FILE_NOTIFY_CHANGE_LAST_WRITE);
        if (change == INVALID_HANDLE_VALUE)
            return Fail("no change notification for the folder");
        const LONGLONG ok = Now();
        LONGLONG written = 0;
        PostMessageA(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
        const DWORD deadline = GetTickCount() + kTimeoutMs;
        bool done = false;
        while (!done && static_cast<LONG>(deadline - GetTickCount()) > 0) {
            WIN32_FILE_ATTRIBUTE_DATA data;
            if (GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data) &&
                data.nFileSizeLow == kHeaderBytes) {
                written = Now();
                done = true;
            } else if (WaitForSingleObject(change, deadline - GetTickCount()) == WAIT_OBJECT_0) {
                FindNextChangeNotification(change);
            }
        }
        FindCloseChangeNotification(change);
        if (!done)
            return Fail("the file did not reach its size");
        s.saveMs = Ms(ok, written);
        return true;
    }

    bool Fail(const char* why) {
        failure = why;
        return false;
    }

    MapEvents& events_;
    std::string exe_;
    bool asksForName_;
    PROCESS_INFORMATION pi_{};
    HWND main_ = nullptr;
};

struct Figure {
    const char* name;
    std::vector<double> app, bare;
};

void PrintRatio(const Figure& f, const char* unit, double target) {
    std::vector<double> ratios;
    for (size_t i = 0; i < f.app.size(); ++i)
        ratios.push_back(f.app[i] / f.bare[i]);
    const double median = Median(ratios);
    const Interval ci = BootstrapMedianInterval(ratios);
    std::printf("%-28s Tintora %8.2f %s  bare %8.2f %s  ratio %.3f  95%% CI [%.3f, %.3f]", f.name,
                Median(f.app), unit, Median(f.bare), unit, median, ci.low, ci.high);
    if (target > 0)
        std::printf("  target <= %.2f: %s", target, ci.high <= target ? "met" : "not shown");
    std::printf("\n");
}

void PrintDifference(const Figure& f) {
    std::vector<double> differences;
    for (size_t i = 0; i < f.app.size(); ++i)
        differences.push_back(f.app[i] - f.bare[i]);
    const Interval ci = BootstrapMedianInterval(differences);
    std::printf("%-28s Tintora %8.0f KiB  bare %8.0f KiB  Tintora - bare %+.0f KiB  95%% CI "
                "[%+.0f, %+.0f]\n",
                f.name, Median(f.app), Median(f.bare), Median(differences), ci.low, ci.high);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: session_bench <Tintora.exe> <bare_dialog.exe> "
                             "<bare_commands.exe> <pairs> [raw.csv]\n");
        return 2;
    }
    const std::string app = argv[1], bareDialog = argv[2], bareCommands = argv[3];
    const int pairs = std::atoi(argv[4]);
    FILE* raw = argc > 5 ? std::fopen(argv[5], "w") : nullptr;
    if (raw)
        std::fprintf(raw, "pair,program,start_ms,start_cpu_ms,idle_kib,after_colour_kib,"
                          "colour_dialog_ms,save_ms\n");

    char temp[MAX_PATH];
    GetTempPathA(sizeof temp, temp);
    const std::string folder = std::string(temp) + "tintora-session-bench";
    CreateDirectoryA(folder.c_str(), nullptr);

    MapEvents events;
    if (!events.Ready(10000)) {
        std::fprintf(stderr, "session_bench: no \"ready\" from x_map_watcher on standard input\n");
        return 1;
    }
    Figure start{"start-up, wall", {}, {}}, startCpu{"start-up, CPU", {}, {}};
    Figure color{"Add Color -> colour dialog", {}, {}}, save{"Save OK -> file on disk", {}, {}};
    Figure idle{"private bytes, idle", {}, {}}, afterColor{"private bytes, after colour", {}, {}};

    // One unmeasured session of each warms the prefix, the disk cache and Wine's libraries.
    for (int i = -1; i < pairs; ++i) {
        Session tintora, bareStart, bareRest;
        const auto session = [&](const std::string& exe, bool asksForName, Session& s,
                                 const char* label) {
            Run run(events, exe, asksForName);
            if (run.Measure(s, folder, &exe == &bareDialog))
                return true;
            std::fprintf(stderr, "pair %d, %s: %s\n", i, label, run.failure);
            return false;
        };
        // Tintora first in even pairs, last in odd ones: before and after each bare program alike.
        const auto tintoraRun = [&] { return session(app, true, tintora, "Tintora"); };
        const auto bareRuns = [&](bool commandsFirst) {
            return commandsFirst ? session(bareCommands, false, bareRest, "bare commands") &&
                                       session(bareDialog, false, bareStart, "bare dialog")
                                 : session(bareDialog, false, bareStart, "bare dialog") &&
                                       session(bareCommands, false, bareRest, "bare commands");
        };
        const bool ok =
            i % 2 == 0 ? tintoraRun() && bareRuns(false) : bareRuns(true) && tintoraRun();
        if (!ok)
            return 1;
        if (i < 0)
            continue;
        start.app.push_back(tintora.startMs), start.bare.push_back(bareStart.startMs);
        startCpu.app.push_back(tintora.startCpuMs), startCpu.bare.push_back(bareStart.startCpuMs);
        color.app.push_back(tintora.colorDialogMs), color.bare.push_back(bareRest.colorDialogMs);
        save.app.push_back(tintora.saveMs), save.bare.push_back(bareRest.saveMs);
        idle.app.push_back(tintora.idleKiB), idle.bare.push_back(bareStart.idleKiB);
        afterColor.app.push_back(tintora.afterColorKiB),
            afterColor.bare.push_back(bareRest.afterColorKiB);
        std::printf("pair %2d: start %6.1f/%6.1f ms  cpu %6.1f/%6.1f ms  colour %6.1f/%6.1f ms  "
                    "save %6.1f/%6.1f ms\n",
                    i, tintora.startMs, bareStart.startMs, tintora.startCpuMs, bareStart.startCpuMs,
                    tintora.colorDialogMs, bareRest.colorDialogMs, tintora.saveMs, bareRest.saveMs);
        std::fflush(stdout);
        if (raw) {
            const auto row = [&](const char* program, const Session& s) {
                std::fprintf(raw, "%d,%s,%.3f,%.3f,%.0f,%.0f,%.3f,%.3f\n", i, program, s.startMs,
                             s.startCpuMs, s.idleKiB, s.afterColorKiB, s.colorDialogMs, s.saveMs);
            };
            row("tintora", tintora);
            row("bare_dialog", bareStart);
            row("bare_commands", bareRest);
        }
    }
    if (raw)
        std::fclose(raw);
    DeleteFileA((folder + "\\colors.h").c_str());
    RemoveDirectoryA(folder.c_str());

    std::printf("\nmedians of %d pairs (Tintora / bare); a target is met when the interval's upper "
                "end is at or below it\n",
                pairs);
    PrintRatio(start, "ms", 1.05);
    PrintRatio(startCpu, "ms", 1.05);
    PrintRatio(color, "ms", 0);
    PrintRatio(save, "ms", 0);
    PrintDifference(idle);
    PrintDifference(afterColor);
    return 0;
}
