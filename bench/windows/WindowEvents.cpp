/*
 * Records the window events of other processes in one list and answers waits from it. OnEvent
 * appends to the list while PumpOnce handles messages, so the list grows only when the thread that
 * installed the hook pumps. WaitForShown alternates between scanning the list and pumping, while
 * WaitForGone asks the window itself and pumps in between.
 */
#include "WindowEvents.h"

#include <cstring>
#include <vector>

namespace {

struct Event {
    HWND window;
    DWORD event;
    LARGE_INTEGER when;
};

std::vector<Event> g_events; // filled by the hook, in this thread's message loop

void CALLBACK OnEvent(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD) {
    // Events about parts of a window, such as its caret or scroll bars, come through the same hook
    // and are dropped here.
    if (object != OBJID_WINDOW || child != CHILDID_SELF || !window)
        return;
    Event e{window, event, {}};
    QueryPerformanceCounter(&e.when);
    g_events.push_back(e);
}

// Pumps this thread's messages (the hook's callbacks arrive with them) until the deadline or
// the process handle, if any, is signalled, or for at most slice ms. False when the time is up
// or the process ended.
bool PumpOnce(HANDLE process, DWORD deadline, DWORD slice = INFINITE) {
    const DWORD now = GetTickCount();
    // The signed difference survives the wrap of the tick count: deadline 5 and now 0xFFFFFFFB
    // still leave 10 ms.
    if (static_cast<LONG>(deadline - now) <= 0)
        return false;
    const DWORD count = process ? 1 : 0;
    const DWORD wait = deadline - now < slice ? deadline - now : slice;
    const DWORD result = MsgWaitForMultipleObjects(count, &process, FALSE, wait, QS_ALLINPUT);
    // Without a process, WAIT_OBJECT_0 means that a message arrived, so the handle has to be
    // tested as well.
    if (process && result == WAIT_OBJECT_0)
        return false;
    MSG msg;
    // The queue is emptied because the wait above wakes for new input, not for messages left over
    // from an earlier look.
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageA(&msg);
    return result != WAIT_TIMEOUT;
}

} // namespace

WindowEvents::WindowEvents()
    : hook_(SetWinEventHook(EVENT_OBJECT_DESTROY, EVENT_OBJECT_HIDE, nullptr, &OnEvent, 0, 0,
                            WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS)) {}

WindowEvents::~WindowEvents() {
    if (hook_)
        UnhookWinEvent(hook_);
}

void WindowEvents::Forget() { g_events.clear(); }

HWND WindowEvents::WaitForShown(HANDLE process, DWORD pid, const std::function<bool(HWND)>& matches,
                                DWORD timeoutMs, LARGE_INTEGER* when) {
    const DWORD deadline = GetTickCount() + timeoutMs;
    size_t seen = 0;
    for (;;) {
        for (; seen < g_events.size(); ++seen) {
            // A copy stays valid even if matches pumps messages and OnEvent makes the vector
            // reallocate.
            const Event e = g_events[seen];
            DWORD owner = 0;
            if (e.event != EVENT_OBJECT_SHOW || !IsWindow(e.window) || GetAncestor(e.window, GA_ROOT) != e.window)
                continue;
            GetWindowThreadProcessId(e.window, &owner);
            if (owner == pid && matches(e.window)) {
                if (when)
                    *when = e.when;
                return e.window;
            }
        }
        // The last pump may have added events before it reported the timeout, so these are scanned
        // before giving up.
        if (!PumpOnce(process, deadline) && seen == g_events.size())
            return nullptr;
    }
}

bool WindowEvents::WaitForGone(HWND window, DWORD timeoutMs) {
    const DWORD deadline = GetTickCount() + timeoutMs;
    // Not timed: looking every 20 ms as well costs nothing that is measured.
    while (IsWindow(window) && IsWindowVisible(window))
        if (static_cast<LONG>(deadline - GetTickCount()) <= 0)
            return false;
        else
            PumpOnce(nullptr, deadline, 20);
    return true;
}

bool HasClassAndCaption(HWND window, const char* className, const char* caption) {
    char text[64];
    if (className && (!GetClassNameA(window, text, sizeof text) || std::strcmp(text, className) != 0))
        return false;
    return !caption || (GetWindowTextA(window, text, sizeof text) >= 0 && std::strcmp(text, caption) == 0);
}

bool IsDialog(HWND window) { return HasClassAndCaption(window, "#32770", nullptr); }
