#include "color/TerminalSwatch.h"

#include "host/HostIo.h"

#include <cstdio>
#include <cstdlib>

bool ShowSwatches(ColorWhen when) {
    if (when == ColorWhen::Never)
        return false;
    const char* noColor = std::getenv("NO_COLOR");
    if (when == ColorWhen::Auto && noColor && *noColor)
        return false;
    // Called for always too: a Windows console shows the sequences only once they are on.
    return EnableColorEscapes(stdout) || when == ColorWhen::Always;
}

std::string TerminalSwatch(Rgb888 c) {
    char text[32];
    std::snprintf(text, sizeof text, "\x1b[48;2;%u;%u;%um  \x1b[0m", c.r, c.g, c.b);
    return text;
}
