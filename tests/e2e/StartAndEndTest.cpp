/*
 * Starts the program, checks its first window, then closes it and checks that nothing asks a
 * question or leaves a file behind. Two helpers hold the shared expectations: one for the main
 * dialog right after the start, one for an end without further dialogs. Where a ScratchDir is the
 * working folder, it is listed only after the process has ended, so a file written during closing
 * is found too. The last test repeats the same ending for each entry of a table of ways out.
 */
#include "ScratchDir.h"
#include "TintoraSteps.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>

using namespace e2e;
using namespace steps;

namespace {

// Looks at the top level only, and a subfolder counts as an entry too. The order is whatever the
// iterator gives, so sort the names before comparing more than one.
std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

// What a person sees right after the start.
void ExpectFreshMainDialog(const AppProcess& app) {
    HWND main = app.MainDialog();
    EXPECT_EQ(TopLevelDialogs(app.Pid()), std::vector<HWND>{main}) << "more than the main dialog";
    EXPECT_EQ(Owner(main), nullptr);
    EXPECT_TRUE(IsCenteredOver(main, ScreenRect()));
    EXPECT_TRUE(ListLines(app).empty());
    // The focus is polled because it may settle a moment after the window shows.
    EXPECT_TRUE(WaitUntil([&] { return FocusedControl(app.Pid()) == Child(main, IDOK); }))
        << "the focus is not on OK";
    const LONG style = GetWindowLongW(main, GWL_STYLE);
    EXPECT_FALSE(style & WS_MINIMIZEBOX);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_TRUE(GetWindowLongW(main, GWL_EXSTYLE) & WS_EX_APPWINDOW) << "no taskbar button";
}

// Waits for the end of the process and fails if any dialog besides the main one shows meanwhile.
void ExpectEndsWithoutQuestion(const AppProcess& app) {
    HWND main = app.MainDialog();
    HWND other = nullptr;
    // Stops at the first round that sees a foreign dialog or finds the process ended. If neither
    // happens in time, other is still null and the exit check below reports the failure.
    WaitUntil([&] {
        for (HWND d : TopLevelDialogs(app.Pid()))
            if (d != main)
                other = d;
        return other || !app.IsRunning();
    });
    // The message is built only when the check fails, so Caption is not called with a null window
    // here.
    EXPECT_EQ(other, nullptr) << "a dialog \"" << Utf8(Caption(other)) << "\" appeared";
    EXPECT_TRUE(app.WaitForExit());
}

TEST(Start, ShowsOneCenteredMainDialogWithAnEmptyListAndTheFocusOnOk) {
    Tintora app;
    ASSERT_TRUE(app.MainDialog());
    ExpectFreshMainDialog(app);
    Screenshot("start", app.Pid());
}

TEST(Start, CommandLineArgumentsChangeNothing) {
    const wchar_t* const argumentLists[] = {
        L"foo.h",
        L"/x --save",
        L"colors.h /s /p",
        L"\"C:\\no such folder\\colors.h\" -h /?",
    };
    for (const wchar_t* arguments : argumentLists) {
        SCOPED_TRACE(Utf8(arguments));
        // Declared before the program object and so destroyed after it, in each round anew.
        ScratchDir dir;
        Tintora app(arguments, Widen(dir.Path()));
        ASSERT_TRUE(app.MainDialog());
        ExpectFreshMainDialog(app);
        AddColor(app, {255, 0, 0}, L"Red");
        EXPECT_EQ(ListLines(app), std::vector<std::wstring>{L"Red: 0xF800"});
        Click(app.MainDialog(), IDOK);
        ExpectEndsWithoutQuestion(app);
        EXPECT_EQ(FilesIn(dir.Path()), std::vector<std::string>{});
    }
}

TEST(Start, TwoRunsAtOnceAreIndependent) {
    Tintora first;
    Tintora second;
    ASSERT_TRUE(first.MainDialog());
    ASSERT_TRUE(second.MainDialog());
    // Two different windows prove that the second object did not pick up the first one's dialog.
    ASSERT_NE(first.MainDialog(), second.MainDialog());

    AddColor(first, {255, 0, 0}, L"Red");
    EXPECT_EQ(ListLines(first), std::vector<std::wstring>{L"Red: 0xF800"});
    EXPECT_TRUE(ListLines(second).empty());

    Click(first.MainDialog(), IDCANCEL);
    EXPECT_TRUE(first.WaitForExit());
    EXPECT_TRUE(second.IsRunning());
    EXPECT_TRUE(IsWindow(second.MainDialog()));
    AddColor(second, {0, 0, 255}, L"Blue");
    EXPECT_EQ(ListLines(second), std::vector<std::wstring>{L"Blue: 0x001F"});
}

struct WayOut {
    const char* name;
    void (*act)(HWND main);
};

// Lambdas without captures convert to the plain function pointer in act; anything they need has to
// come from the window.
const WayOut kWaysOut[] = {
    {"OK", [](HWND main) { Click(main, IDOK); }},
    {"Abbrechen", [](HWND main) { Click(main, IDCANCEL); }},
    {"Enter", [](HWND main) { PressKey(main, VK_RETURN); }},
    {"Esc", [](HWND main) { PressKey(main, VK_ESCAPE); }},
    {"close box", [](HWND main) { Close(main); }},
    {"system menu Close", [](HWND main) { SysCommand(main, SC_CLOSE); }},
    {"Alt+F4", [](HWND main) { PressKey(main, VK_F4, kAlt); }},
};

class End : public testing::TestWithParam<WayOut> {};

TEST_P(End, EndsTheProgramWithoutAQuestionAndWritesNothing) {
    ScratchDir dir;
    Tintora app(L"", Widen(dir.Path()));
    ASSERT_TRUE(app.MainDialog());
    // An unsaved colour is in the list, so a program that asks before losing work would show it
    // here.
    AddColor(app, {0, 0, 128}, L"Navy");
    // 128 of 255 on a five-bit scale is 128 * 31 / 255 = 15.56, cut to 15 or 0x0F; a plain shift
    // by three bits would give 0x10.
    ASSERT_EQ(ListLines(app), std::vector<std::wstring>{L"Navy: 0x000F"});
    // Enter must reach OK, as it would after the start.
    FocusControl(app.MainDialog(), IDOK);
    ASSERT_TRUE(
        WaitUntil([&] { return FocusedControl(app.Pid()) == Child(app.MainDialog(), IDOK); }));

    GetParam().act(app.MainDialog());
    ExpectEndsWithoutQuestion(app);
    EXPECT_EQ(FilesIn(dir.Path()), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(EachWayOut, End, testing::ValuesIn(kWaysOut),
                         [](const testing::TestParamInfo<WayOut>& info) {
                             // GoogleTest takes no spaces or signs in test names and needs them
                             // unique: "Alt+F4" becomes AltF4, "close box" becomes closebox. A new
                             // entry must still differ after this.
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 if (isalnum(static_cast<unsigned char>(*c)))
                                     name += *c;
                             return name;
                         });

} // namespace
