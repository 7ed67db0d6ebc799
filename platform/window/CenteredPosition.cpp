/*
 * Centres by midpoints, then clamps to the work area.
 */
#include "CenteredPosition.h"

POINT CenteredPosition(const RECT& over, SIZE size, const RECT& workArea) {
    POINT at = {(over.left + over.right) / 2 - size.cx / 2,
                (over.top + over.bottom) / 2 - size.cy / 2};
    if (at.x + size.cx > workArea.right)
        at.x = workArea.right - size.cx;
    if (at.y + size.cy > workArea.bottom)
        at.y = workArea.bottom - size.cy;
    // Left and top come last so that they win: width 1000 over an owner and work area of 0 to 800
    // gives -100, then -200, then 0.
    if (at.x < workArea.left)
        at.x = workArea.left;
    if (at.y < workArea.top)
        at.y = workArea.top;
    return at;
}
