/*
 * Turns lines on standard input into window map times that callers can wait for, and finds dialogs
 * or waits for them to go. A reader thread gathers bytes in pending_ and moves complete lines to
 * lines_; Ready and WaitForMap scan those under lock_ and sleep on arrived_ between scans. seen_
 * marks how far the lines are used up, so Forget belongs before the action being timed and
 * WaitForMap after it.
 */
#include "MapEvents.h"

#include <cstdlib>
#include <cstring>

MapEvents::MapEvents() : arrived_(CreateEventA(nullptr, FALSE, FALSE, nullptr)) {
    InitializeCriticalSection(&lock_);
    // Started last, since the thread uses the lock and the event. It keeps the this pointer, so
    // the object must outlive the reading; closing the handle doesn't stop the thread.
    CloseHandle(CreateThread(nullptr, 0, &MapEvents::ReadLines, this, 0, nullptr));
}

DWORD WINAPI MapEvents::ReadLines(void* self) {
    auto* events = static_cast<MapEvents*>(self);
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    char buffer[512];
    DWORD got;
    while (ReadFile(input, buffer, sizeof buffer, &got, nullptr) && got) {
        EnterCriticalSection(&events->lock_);
        events->pending_.append(buffer, got);
        const size_t end = events->pending_.rfind('\n');
        if (end != std::string::npos) {
            // A read may end inside a line: "12 A\n34" moves the first line and keeps 34 for the
            // next read.
            events->lines_.append(events->pending_, 0, end + 1);
            events->pending_.erase(0, end + 1);
        }
        LeaveCriticalSection(&events->lock_);
        SetEvent(events->arrived_);
    }
    return 0;
}

bool MapEvents::Ready(DWORD timeoutMs) {
    const DWORD deadline = GetTickCount() + timeoutMs;
    for (;;) {
        EnterCriticalSection(&lock_);
        const size_t at = lines_.find("ready\n");
        if (at != std::string::npos)
            seen_ = at + 6;
        LeaveCriticalSection(&lock_);
        // The signed difference survives the tick counter's wrap: a deadline of 0x10 at tick
        // 0xFFFFFFF0 leaves 32 ms.
        const LONG left = static_cast<LONG>(deadline - GetTickCount());
        if (at != std::string::npos)
            return true;
        // The auto-reset event stays set if data came after the scan, so no wake-up is lost.
        if (left <= 0 || WaitForSingleObject(arrived_, left) != WAIT_OBJECT_0)
            return false;
    }
}

void MapEvents::Forget() {
    EnterCriticalSection(&lock_);
    seen_ = lines_.size();
    LeaveCriticalSection(&lock_);
}

LONGLONG MapEvents::WaitForMap(const char* name, bool other, DWORD timeoutMs) {
    const DWORD deadline = GetTickCount() + timeoutMs;
    for (;;) {
        LONGLONG found = 0;
        EnterCriticalSection(&lock_);
        while (!found && seen_ < lines_.size()) {
            const size_t end = lines_.find('\n', seen_);
            const std::string line = lines_.substr(seen_, end - seen_);
            // Advancing before the tests uses up each line once, matched or not; lines after a
            // match wait for the next call.
            seen_ = end + 1;
            const size_t space = line.find(' ');
            if (space == std::string::npos)
                continue;
            const std::string mapped = line.substr(space + 1);
            // With other set, the test flips to names that differ; unnamed windows count in
            // neither case.
            if (!mapped.empty() && (mapped == name) != other)
                found = std::strtoll(line.c_str(), nullptr, 10);
        }
        LeaveCriticalSection(&lock_);
        const LONG left = static_cast<LONG>(deadline - GetTickCount());
        if (found)
            return found;
        if (left <= 0 || WaitForSingleObject(arrived_, left) != WAIT_OBJECT_0)
            return 0;
    }
}

namespace {

struct Search {
    DWORD pid;
    HWND except;
    int childId;
    HWND found;
};

BOOL CALLBACK Visit(HWND window, LPARAM lParam) {
    auto* s = reinterpret_cast<Search*>(lParam);
    DWORD pid = 0;
    char name[16];
    GetWindowThreadProcessId(window, &pid);
    // #32770 is the window class Windows gives to dialogs.
    if (pid == s->pid && window != s->except && IsWindowVisible(window) &&
        GetClassNameA(window, name, sizeof name) && std::strcmp(name, "#32770") == 0 &&
        (!s->childId || GetDlgItem(window, s->childId))) {
        s->found = window;
        return FALSE;
    }
    return TRUE;
}

} // namespace

HWND FindDialog(DWORD pid, HWND except, int childId) {
    Search s{pid, except, childId, nullptr};
    EnumWindows(&Visit, reinterpret_cast<LPARAM>(&s));
    return s.found;
}

bool WaitForGone(HWND window, DWORD timeoutMs) {
    const DWORD deadline = GetTickCount() + timeoutMs;
    while (IsWindow(window) && IsWindowVisible(window)) {
        if (static_cast<LONG>(deadline - GetTickCount()) <= 0)
            return false;
        Sleep(20);
    }
    return true;
}
