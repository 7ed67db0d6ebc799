#pragma once

#include <windows.h>

// Top-left corner for a window of the given size centred over `over`, moved just enough to lie
// on the work area of its monitor; where it is larger than that, its top-left corner stays on it.
POINT CenteredPosition(const RECT& over, SIZE size, const RECT& workArea);
