#pragma once

#include <windows.h>

#include <string>

// The moments windows became visible, read from standard input, where x_map_watcher writes
// one line per X window mapped ("ready" first, then "<100 ns ticks> <name>"). Its clock is the
// one QueryPerformanceCounter reads under Wine, so the times compare with this process's own.
class MapEvents {
public:
    MapEvents();
    bool Ready(DWORD timeoutMs);
    // Marks every window mapped so far as seen.
    void Forget();
    // Waits for the next window mapped whose name is (or, with other, is not) name; its time in
    // performance-counter ticks, or 0 after the timeout.
    LONGLONG WaitForMap(const char* name, bool other, DWORD timeoutMs);

private:
    static DWORD WINAPI ReadLines(void* self);
    CRITICAL_SECTION lock_;
    HANDLE arrived_;
    std::string pending_;
    size_t seen_ = 0;
    std::string lines_; // every complete line so far
    bool ready_ = false;
};

// A visible top-level dialog of the process other than except, whose child control id exists
// (0: any); found once, after its map event.
HWND FindDialog(DWORD pid, HWND except, int childId = 0);
// Waits, looking every 20 ms (nothing is timed meanwhile), until the window is gone or hidden.
bool WaitForGone(HWND window, DWORD timeoutMs);
