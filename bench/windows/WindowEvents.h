#pragma once

#include <windows.h>

#include <functional>

// Top-level windows of other processes being shown or destroyed, learnt from the system's
// window events (SetWinEventHook, out of context): the measuring process waits on its
// message queue and takes no processor time from the program it measures.
class WindowEvents {
public:
    WindowEvents();
    ~WindowEvents();
    WindowEvents(const WindowEvents&) = delete;
    WindowEvents& operator=(const WindowEvents&) = delete;

    // Waits until a top-level window of process pid that matches is shown; returns it and the
    // performance-counter time of the event, or nullptr when the deadline (ms) passes or the
    // process ends. Windows shown since the last Forget() count too.
    HWND WaitForShown(HANDLE process, DWORD pid, const std::function<bool(HWND)>& matches,
                      DWORD timeoutMs, LARGE_INTEGER* when = nullptr);
    // Waits until the window is gone or hidden.
    bool WaitForGone(HWND window, DWORD timeoutMs);
    void Forget();

private:
    HWINEVENTHOOK hook_;
};

// The window's class name and caption, for matching.
bool HasClassAndCaption(HWND window, const char* className, const char* caption);
bool IsDialog(HWND window);
