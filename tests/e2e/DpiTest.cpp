// The dialogs at the screen resolutions that 150 % and 200 % scaling give. Each resolution
// runs in a Wine environment of its own (TINTORA_DPI); the run at 96 writes the sizes that the
// others are compared with into the file TINTORA_DPI_BASELINE.
#include "TintoraSteps.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

using namespace e2e;
using namespace steps;

namespace {

SIZE ClientSize(HWND hwnd) {
    RECT r;
    GetClientRect(hwnd, &r);
    return {r.right, r.bottom};
}

// Every visible control lies wholly inside the dialog's client area.
::testing::AssertionResult ControlsFit(HWND dialog) {
    RECT client;
    GetClientRect(dialog, &client);
    MapWindowPoints(dialog, nullptr, reinterpret_cast<POINT*>(&client), 2);
    for (const Control& c : Controls(dialog)) {
        if (!c.visible)
            continue;
        const RECT r = WindowRect(c.hwnd);
        if (r.left < client.left || r.top < client.top || r.right > client.right ||
            r.bottom > client.bottom)
            return ::testing::AssertionFailure()
                   << "control " << c.id << " \"" << Utf8(c.text) << "\" sticks out";
    }
    return ::testing::AssertionSuccess();
}

struct Sizes {
    SIZE main, about, name;
};

// Starts the program at that resolution, checks that each dialog's controls fit, and measures.
Sizes MeasureAt(int dpi) {
    Sizes sizes{};
    Tintora app;
    if (!app.MainDialog())
        return sizes;
    sizes.main = ClientSize(app.MainDialog());
    EXPECT_TRUE(ControlsFit(app.MainDialog())) << "main dialog at " << dpi;
    Screenshot("main-dialog-" + std::to_string(dpi) + "dpi", app.Pid());

    SysCommand(app.MainDialog(), IDM_INFO);
    if (HWND about = WaitForDialog(app.Pid(), L"Info über Tintora")) {
        sizes.about = ClientSize(about);
        EXPECT_TRUE(ControlsFit(about)) << "about box at " << dpi;
        Screenshot("about-box-" + std::to_string(dpi) + "dpi", app.Pid());
        PressKey(about, VK_ESCAPE);
        WaitUntilGone(about);
    }

    if (HWND colorDialog = OpenColorDialog(app)) {
        if (HWND nameDialog = ConfirmColor(app, colorDialog)) {
            sizes.name = ClientSize(nameDialog);
            EXPECT_TRUE(ControlsFit(nameDialog)) << "name dialog at " << dpi;
            Cancel(nameDialog, CancelWay::Button);
        }
    }
    return sizes;
}

// Dialog units follow the font's measured size, which grows a little less than the resolution.
void ExpectScaled(SIZE scaled, SIZE base, double factor, const char* what) {
    EXPECT_NEAR(static_cast<double>(scaled.cx) / base.cx, factor, 0.1 * factor) << what << " width";
    EXPECT_NEAR(static_cast<double>(scaled.cy) / base.cy, factor, 0.1 * factor)
        << what << " height";
}

TEST(HighDpi, EveryDialogScalesWithTheResolutionAndItsControlsStayInside) {
    const char* dpiText = std::getenv("TINTORA_DPI");
    const char* baseline = std::getenv("TINTORA_DPI_BASELINE");
    ASSERT_TRUE(dpiText && baseline) << "TINTORA_DPI and TINTORA_DPI_BASELINE must be set";
    const int dpi = std::atoi(dpiText);
    HDC screen = GetDC(nullptr);
    const int systemDpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    ASSERT_EQ(systemDpi, dpi) << "the environment is not at the resolution asked for";

    const Sizes sizes = MeasureAt(dpi);
    ASSERT_GT(sizes.main.cx, 0);
    ASSERT_GT(sizes.about.cx, 0);
    ASSERT_GT(sizes.name.cx, 0);
    if (dpi == 96) {
        FILE* out = std::fopen(baseline, "w");
        ASSERT_NE(out, nullptr) << baseline;
        std::fprintf(out, "%ld %ld %ld %ld %ld %ld\n", sizes.main.cx, sizes.main.cy, sizes.about.cx,
                     sizes.about.cy, sizes.name.cx, sizes.name.cy);
        std::fclose(out);
        return;
    }
    Sizes base{};
    FILE* in = std::fopen(baseline, "r");
    ASSERT_NE(in, nullptr) << "no sizes from the run at 96 DPI in " << baseline;
    const int read = std::fscanf(in, "%ld %ld %ld %ld %ld %ld", &base.main.cx, &base.main.cy,
                                 &base.about.cx, &base.about.cy, &base.name.cx, &base.name.cy);
    std::fclose(in);
    ASSERT_EQ(read, 6);
    const double factor = dpi / 96.0;
    ExpectScaled(sizes.main, base.main, factor, "main dialog");
    ExpectScaled(sizes.about, base.about, factor, "about box");
    ExpectScaled(sizes.name, base.name, factor, "name dialog");
}

} // namespace
