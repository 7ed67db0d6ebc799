/*
 * Picks the path at run time on Windows, at compile time elsewhere.
 */
#include "FullDevice.h"
#include "Wine.h"

const char* FullDevice() {
#ifdef _WIN32
    return RunsUnderWine() ? "Z:\\dev\\full" : nullptr;
#else
    return "/dev/full";
#endif
}
