// The window layer's exception barrier: an exception that leaves a message handler is reported in
// the layer's error box, and the dialog goes on. Drives window_exception_barrier_app.exe
// (ExceptionBarrierApp.cpp).
#include "Driver.h"
#include "ExceptionBarrierIds.h"

#include <gtest/gtest.h>

#include <vector>

using namespace e2e;

namespace {

const wchar_t kDialogCaption[] = L"ExceptionBarrier";
// The layer names its message boxes after the executable.
const wchar_t kAppName[] = L"window_exception_barrier_app";

// The program with its dialog on the screen; ended when the test ends.
class ExceptionBarrierProcess : public AppProcess {
public:
    ExceptionBarrierProcess()
        : AppProcess(FileFromEnvironmentOrBeside(L"WINDOW_EXCEPTION_BARRIER_APP",
                                                 L"window_exception_barrier_app.exe"),
                     kDialogCaption) {}
};

// The system's icons by number (IDI_HAND, IDI_EXCLAMATION, IDI_ASTERISK).
constexpr WORD kStopIcon = 32513, kWarningIcon = 32515, kInformationIcon = 32516;

using Pixels = std::vector<COLORREF>;

// Copies the square into a memory bitmap and reads it row by row, so the pixel at (col, row) has
// index row * size + col. ShowsSystemIcon compares by index and therefore needs the same size for
// its three pictures.
Pixels Capture(HDC source, int x, int y, int size) {
    HDC dc = CreateCompatibleDC(source);
    HBITMAP bitmap = CreateCompatibleBitmap(source, size, size);
    HGDIOBJ old = SelectObject(dc, bitmap);
    BitBlt(dc, 0, 0, size, size, source, x, y, SRCCOPY);
    Pixels pixels;
    for (int row = 0; row < size; ++row)
        for (int col = 0; col < size; ++col)
            pixels.push_back(GetPixel(dc, col, row));
    // A bitmap still selected into a device context cannot be deleted, so the old one goes back in
    // first.
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return pixels;
}

// The icon drawn on a plain background of the given colour.
Pixels Render(HICON icon, int size, COLORREF background) {
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    // Made from the screen's context: a fresh memory context holds a 1 x 1 monochrome bitmap, and
    // a bitmap compatible with that would lose the colours.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, size, size);
    HGDIOBJ old = SelectObject(dc, bitmap);
    HBRUSH brush = CreateSolidBrush(background);
    RECT all = {0, 0, size, size};
    FillRect(dc, &all, brush);
    DeleteObject(brush);
    DrawIconEx(dc, 0, 0, icon, size, size, 0, nullptr, DI_NORMAL);
    Pixels pixels = Capture(dc, 0, 0, size);
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return pixels;
}

// Whether the icon control shows the system icon: every opaque pixel of the icon (the same
// on black and on white) is on the screen as it is.
bool ShowsSystemIcon(HWND iconControl, WORD which) {
    const int size = GetSystemMetrics(SM_CXICON);
    HICON icon = LoadIconW(nullptr, MAKEINTRESOURCEW(which));
    const Pixels onBlack = Render(icon, size, RGB(0, 0, 0));
    const Pixels onWhite = Render(icon, size, RGB(255, 255, 255));
    POINT origin = {0, 0};
    // The picture is taken from the screen, so the control's corner is needed in screen
    // coordinates, and a window covering the icon would be captured instead.
    ClientToScreen(iconControl, &origin);
    HDC screen = GetDC(nullptr);
    const Pixels shown = Capture(screen, origin.x, origin.y, size);
    ReleaseDC(nullptr, screen);
    int opaque = 0, wrong = 0;
    for (size_t i = 0; i < shown.size(); ++i) {
        // A transparent or half-transparent pixel lets the background through and differs between
        // the two renderings. What the box has behind it is not known here, so it is not compared.
        if (onBlack[i] != onWhite[i])
            continue;
        ++opaque;
        if (shown[i] != onBlack[i])
            ++wrong;
    }
    // With 32 x 32 icons more than 256 pixels must be opaque. Without this floor an icon that
    // failed to draw would leave nothing to compare and pass with wrong == 0.
    return opaque > size * size / 4 && wrong == 0;
}

// The text of a message box is a Static control too, so the type bits of the style decide. They
// hold a number, not flags, hence the mask before comparing. Null when the box has no visible
// icon.
HWND IconControl(HWND box) {
    for (const Control& c : Controls(box))
        if (c.visible && _wcsicmp(c.className.c_str(), L"Static") == 0 &&
            (c.style & SS_TYPEMASK) == SS_ICON)
            return c.hwnd;
    return nullptr;
}

struct Failure {
    // Becomes the end of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    int button;
    const wchar_t* message;
};

// The texts depend on what the program's handlers throw: 1117 is the number OnIoError passes, and
// 0x0001 is CDERR_STRUCTSIZE, which the zero lStructSize in OnDialogFailure provokes.
const Failure kFailures[] = {
    {"FileError", IDC_FILEERROR,
     L"Beim Zugriff auf C:\\x\\colors.h ist eine Freigabeverletzung aufgetreten."},
    {"IoError", IDC_IOERROR,
     L"Beim Zugriff auf C:\\x\\colors.h ist ein E/A-Fehler aufgetreten (Systemfehler 1117)."},
    {"NoMemory", IDC_NOMEMORY, L"Nicht genügend Arbeitsspeicher."},
    {"DialogFailure", IDC_DIALOGFAILURE,
     L"Das Dialogfeld konnte nicht angezeigt werden (Fehlercode 0x0001)."},
};

class ExceptionBarrier : public testing::TestWithParam<Failure> {};

TEST_P(ExceptionBarrier, ReportsTheExceptionInAStopBoxAndTheDialogGoesOn) {
    ExceptionBarrierProcess program;
    HWND dialog = program.MainDialog();
    ASSERT_TRUE(dialog);
    HWND counter = Child(dialog, IDC_COUNTTEXT);

    // The second round shows that the barrier still catches after it has reported once.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        Click(dialog, GetParam().button);
        HWND box = WaitForDialog(program.Pid(), kAppName);
        ASSERT_TRUE(box);
        EXPECT_EQ(MessageBoxText(box), GetParam().message);
        const std::vector<Control> buttons = MessageBoxButtons(box);
        // Stops here on another count, since the next lines index the first button.
        ASSERT_EQ(buttons.size(), 1u);
        EXPECT_EQ(buttons[0].id, IDOK);
        EXPECT_EQ(buttons[0].text, L"OK");
        // Owned by the dialog and with the dialog disabled: the box is modal to it.
        EXPECT_EQ(Owner(box), dialog);
        EXPECT_FALSE(IsEnabled(dialog));
        HWND icon = IconControl(box);
        ASSERT_TRUE(icon) << "the box shows no icon";
        // The box can exist before its icon is painted, so the comparison is repeated until it
        // fits.
        EXPECT_TRUE(WaitUntil([&] { return ShowsSystemIcon(icon, kStopIcon); }))
            << "the icon is not the stop sign";
        // These two would fail if the pixel comparison accepted just any icon.
        EXPECT_FALSE(ShowsSystemIcon(icon, kWarningIcon));
        EXPECT_FALSE(ShowsSystemIcon(icon, kInformationIcon));

        Click(box, IDOK);
        EXPECT_TRUE(WaitUntilGone(box));
        EXPECT_TRUE(WaitUntil([&] { return IsEnabled(dialog); }));
        EXPECT_TRUE(program.IsRunning());
        // No second box may be left over from the same exception.
        EXPECT_EQ(TopLevelDialogs(program.Pid()), std::vector<HWND>{dialog});

        // The other buttons still do their work.
        Click(dialog, IDC_COUNT);
        // One click per round, so the counter reads 1, then 2. A lost or doubled click would show.
        EXPECT_TRUE(WaitForText(counter, std::to_wstring(round)));
    }
}

INSTANTIATE_TEST_SUITE_P(EachException, ExceptionBarrier, testing::ValuesIn(kFailures),
                         [](const testing::TestParamInfo<Failure>& info) {
                             return std::string(info.param.name);
                         });

// OnInitDialog runs before any message has come through the layer's subclass.
TEST(ExceptionBarrierProgram, DefaultHandlingCalledFromOnInitDialogDoesNothing) {
    ExceptionBarrierProcess program;
    ASSERT_TRUE(program.MainDialog()) << "the program did not survive its OnInitDialog";
    // The dialog writes the result of Default() into this control, so 0 also proves that the call
    // returned.
    EXPECT_EQ(GetText(Child(program.MainDialog(), IDC_DEFAULTRESULT)), L"0");
    EXPECT_TRUE(program.IsRunning());
}

TEST(ExceptionBarrierProgram, EndsNormallyAfterAReport) {
    ExceptionBarrierProcess program;
    HWND dialog = program.MainDialog();
    ASSERT_TRUE(dialog);
    Click(dialog, IDC_FILEERROR);
    HWND box = WaitForDialog(program.Pid(), kAppName);
    ASSERT_TRUE(box);
    // Return presses the box's only button, where the other test clicks it.
    PressKey(box, VK_RETURN);
    EXPECT_TRUE(WaitUntilGone(box));
    // The dialog has to be enabled again before it is asked to close.
    ASSERT_TRUE(WaitUntil([&] { return IsEnabled(dialog); }));
    // Once DoModal returns, InitInstance returns FALSE, and the process is expected to end by
    // itself.
    Click(dialog, IDOK);
    EXPECT_TRUE(WaitUntil([&] { return !program.IsRunning(); }));
}

} // namespace
