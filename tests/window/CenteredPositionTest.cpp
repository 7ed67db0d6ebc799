// Where the layer places a dialog, given the monitor its owner is on. Wine shows a single
// monitor, so the second monitor comes in as rectangles, as the system would report them.
#include "CenteredPosition.h"

#include <gtest/gtest.h>

namespace {

// The primary monitor, 1920 x 1080, with a 40-pixel taskbar at the bottom.
constexpr RECT kPrimaryWork = {0, 0, 1920, 1040};

struct Placement {
    const char* name;
    RECT workArea; // of the monitor that holds the owner
    RECT over;     // the owner, or the work area when there is none to centre on
    SIZE size;     // of the dialog
    POINT expected;
};

const Placement kPlacements[] = {
    {"CenteredOverTheOwnerOnThePrimary",
     kPrimaryWork,
     {600, 300, 1000, 700},
     {200, 100},
     {700, 450}},
    {"OnTheWorkAreaWhenThereIsNoOwner", kPrimaryWork, kPrimaryWork, {400, 300}, {760, 370}},
    // Second monitor right of the primary, 1280 x 1024, taskbar on the primary only.
    {"SecondMonitorRight", {1920, 0, 3200, 1024}, {2200, 200, 2800, 700}, {300, 200}, {2350, 350}},
    {"SecondMonitorRightOwnerAtItsLeftEdge",
     {1920, 0, 3200, 1024},
     {1900, 100, 2100, 300},
     {400, 300},
     {1920, 50}},
    // Left of the primary: negative coordinates.
    {"SecondMonitorLeft", {-1280, 0, 0, 1024}, {-1000, 300, -400, 700}, {300, 200}, {-850, 400}},
    {"SecondMonitorLeftOwnerAtItsRightEdge",
     {-1280, 0, 0, 1024},
     {-150, 300, 50, 500},
     {400, 200},
     {-400, 300}},
    // Above the primary: the dialog must not drop onto the primary below.
    {"SecondMonitorAbove", {0, -1024, 1280, 0}, {400, -200, 800, -20}, {300, 300}, {450, -300}},
    // A taskbar on the left of the second monitor takes its first 60 pixels.
    {"SecondMonitorWithTaskbarLeft",
     {1980, 0, 3200, 1024},
     {1940, 400, 2040, 500},
     {300, 200},
     {1980, 350}},
    {"TaskbarOnTopOfThePrimary", {0, 40, 1920, 1080}, {100, 0, 300, 60}, {300, 200}, {50, 40}},
    // Larger than the work area: the title bar stays reachable.
    {"LargerThanTheWorkArea",
     {1920, 0, 3200, 1024},
     {2000, 100, 2400, 500},
     {1500, 1200},
     {1920, 0}},
};

class CenteredPosition : public testing::TestWithParam<Placement> {};

TEST_P(CenteredPosition, LiesOnTheOwnersMonitor) {
    const Placement& p = GetParam();
    const POINT at = ::CenteredPosition(p.over, p.size, p.workArea);
    EXPECT_EQ(at.x, p.expected.x);
    EXPECT_EQ(at.y, p.expected.y);
    if (p.size.cx <= p.workArea.right - p.workArea.left &&
        p.size.cy <= p.workArea.bottom - p.workArea.top) {
        EXPECT_GE(at.x, p.workArea.left);
        EXPECT_GE(at.y, p.workArea.top);
        EXPECT_LE(at.x + p.size.cx, p.workArea.right);
        EXPECT_LE(at.y + p.size.cy, p.workArea.bottom);
    }
}

INSTANTIATE_TEST_SUITE_P(Monitors, CenteredPosition, testing::ValuesIn(kPlacements),
                         [](const testing::TestParamInfo<Placement>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
