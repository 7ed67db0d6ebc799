// Prints one line per top-level X window mapped on $DISPLAY: the time, from the clock Wine's
// QueryPerformanceCounter reads (CLOCK_MONOTONIC_RAW in 100 ns units), and the window's name.
// Wine's windows appear on the X display when they are shown, so a Windows program under Wine
// can read, on its standard input, when the windows of another program became visible, with
// nothing polling. "ready" comes first, once the watch is in place.
#include <X11/Xlib.h>

#include <cstdio>
#include <ctime>

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "x_map_watcher: cannot open the display\n");
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    std::printf("ready\n");
    std::fflush(stdout);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != MapNotify)
            continue;
        timespec now;
        clock_gettime(CLOCK_MONOTONIC_RAW, &now);
        char* name = nullptr;
        XFetchName(display, event.xmap.window, &name);
        std::printf("%llu %s\n",
                    static_cast<unsigned long long>(now.tv_sec) * 10000000ull + now.tv_nsec / 100,
                    name ? name : "");
        if (name)
            XFree(name);
        if (std::fflush(stdout) != 0)
            return 0; // the reader has gone
    }
}
