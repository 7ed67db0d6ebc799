// Starts two programs in turn and measures, for each start, the time until its dialog
// captioned "Tintora" is visible, and the process's peak memory. Prints medians and ratios.
#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Sample {
    double ms;
    double peakWorkingSetKiB;
    double peakPrivateKiB;
};

// Carries the process id into the EnumWindows callback and the matching window back out; found
// stays null until one matches.
struct Search {
    DWORD pid;
    HWND found;
};

BOOL CALLBACK FindVisibleDialog(HWND hWnd, LPARAM lParam) {
    auto* search = reinterpret_cast<Search*>(lParam);
    DWORD pid = 0;
    GetWindowThreadProcessId(hWnd, &pid);
    char caption[32];
    // The process id must match too, so another program's window with the same caption is passed
    // over, as is the right window until it is shown.
    if (pid == search->pid && IsWindowVisible(hWnd) && GetWindowTextA(hWnd, caption, sizeof caption) &&
        std::string(caption) == "Tintora") {
        search->found = hWnd;
        return FALSE;
    }
    return TRUE;
}

// Starts exe, polls until its dialog is visible, then reads the memory peaks and closes it.
// Returns false, leaving sample as it was, if the start fails, the process exits first or 30
// seconds pass.
bool MeasureOnce(const std::string& exe, Sample& sample) {
    LARGE_INTEGER frequency, start, now;
    QueryPerformanceFrequency(&frequency);
    STARTUPINFOA si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    // Quotes keep a path with spaces together as the program name.
    std::string command = "\"" + exe + "\"";
    QueryPerformanceCounter(&start);
    if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
        return false;
    Search search{pi.dwProcessId, nullptr};
    for (;;) {
        EnumWindows(&FindVisibleDialog, reinterpret_cast<LPARAM>(&search));
        // Read before found is tested, so the time covers the enumeration that saw the window, and
        // the same reading serves the timeout.
        QueryPerformanceCounter(&now);
        if (search.found)
            break;
        if (WaitForSingleObject(pi.hProcess, 0) == WAIT_OBJECT_0 ||
            now.QuadPart - start.QuadPart > 30 * frequency.QuadPart)
            return false;
        Sleep(0);
    }
    // Ticks over ticks per second: 2,500,000 at 10,000,000 per second is 250 ms.
    sample.ms = 1000.0 * static_cast<double>(now.QuadPart - start.QuadPart) / static_cast<double>(frequency.QuadPart);

    // Let the dialog settle before reading the peaks.
    Sleep(300);
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(pi.hProcess, &counters, sizeof counters);
    sample.peakWorkingSetKiB = static_cast<double>(counters.PeakWorkingSetSize) / 1024.0;
    sample.peakPrivateKiB = static_cast<double>(counters.PeakPagefileUsage) / 1024.0;

    // Cancels the dialog, then gives the process up to 10 seconds to exit, so that it doesn't
    // compete with the next start.
    PostMessageA(search.found, WM_COMMAND, IDCANCEL, 0);
    WaitForSingleObject(pi.hProcess, 10000);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return true;
}

// Sorts its own copy, so the caller's order stays. Needs at least one value; an even count
// averages the middle two, so 1, 2, 4, 9 gives 3.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: startup_bench <Tintora.exe> <bare_dialog.exe> [pairs]\n");
        return 2;
    }
    const int pairs = argc > 3 ? std::atoi(argv[3]) : 15;
    // A warm prefix for both: one unmeasured start each.
    Sample warm;
    MeasureOnce(argv[1], warm);
    MeasureOnce(argv[2], warm);

    std::vector<double> ratios, appMs, bareMs, appWs, bareWs, appPriv, barePriv;
    for (int i = 0; i < pairs; ++i) {
        Sample app, bare;
        // Alternate which goes first, so drift hits both alike.
        const bool appFirst = i % 2 == 0;
        // The && stops at the first failure, and either program failing ends the whole run.
        if (!(appFirst ? MeasureOnce(argv[1], app) && MeasureOnce(argv[2], bare)
                       : MeasureOnce(argv[2], bare) && MeasureOnce(argv[1], app))) {
            std::fprintf(stderr, "pair %d: a program did not show its dialog\n", i);
            return 1;
        }
        std::printf("pair %2d: Tintora %7.2f ms  bare %7.2f ms  ratio %.3f\n", i, app.ms, bare.ms,
                    app.ms / bare.ms);
        // Ratios are taken within a pair, whose two starts lie close together in time; the memory
        // lines below divide the two medians instead.
        ratios.push_back(app.ms / bare.ms);
        appMs.push_back(app.ms);
        bareMs.push_back(bare.ms);
        appWs.push_back(app.peakWorkingSetKiB);
        bareWs.push_back(bare.peakWorkingSetKiB);
        appPriv.push_back(app.peakPrivateKiB);
        barePriv.push_back(bare.peakPrivateKiB);
    }
    std::printf("\nstart-up to visible dialog, median of %d pairs:\n", pairs);
    std::printf("  Tintora %.2f ms, bare dialog %.2f ms, median ratio %.3f (target <= 1.05)\n",
                Median(appMs), Median(bareMs), Median(ratios));
    std::printf("peak working set, median: Tintora %.0f KiB, bare dialog %.0f KiB, ratio %.3f (target <= 1.05)\n",
                Median(appWs), Median(bareWs), Median(appWs) / Median(bareWs));
    std::printf("peak private bytes, median: Tintora %.0f KiB, bare dialog %.0f KiB, ratio %.3f\n",
                Median(appPriv), Median(barePriv), Median(appPriv) / Median(barePriv));
    return 0;
}
