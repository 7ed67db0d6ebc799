/*
 * Drives the program through adding colours: the colour dialog, then the name dialog, then a new
 * line in the main list. Each test starts its own Tintora, so its list begins empty, and judges
 * the outcome mainly by the lines ListLines returns, a name followed by the colour as 16-bit RGB
 * 5-6-5. The program runs as a separate process, so effects that may lag behind a click or key are
 * awaited before they are checked.
 */
#include "TintoraSteps.h"

#include <gtest/gtest.h>

using namespace e2e;
using namespace steps;

namespace {

TEST(AddColor, OpensTheExpandedColorDialogOverTheDisabledMainDialog) {
    Tintora app;
    ASSERT_TRUE(app.MainDialog());
    HWND colorDialog = OpenColorDialog(app);
    ASSERT_TRUE(colorDialog);
    EXPECT_EQ(Owner(colorDialog), app.MainDialog());
    EXPECT_FALSE(IsEnabled(app.MainDialog()));
    EXPECT_TRUE(IsVisible(Child(colorDialog, kRedEdit))) << "the custom colour editor is not open";
    // Passes while the centres are at most 40 pixels apart on each axis.
    EXPECT_TRUE(IsCenteredOver(colorDialog, WindowRect(app.MainDialog()), 40));
    Screenshot("colour-dialog", app.Pid());
    Cancel(colorDialog, CancelWay::Button);
    EXPECT_TRUE(WaitUntil([&] { return IsEnabled(app.MainDialog()); }));
}

TEST(AddColor, CancellingEitherDialogAddsNothing) {
    Tintora app;
    ASSERT_TRUE(app.MainDialog());
    // All three ways run against the same program, so anything a cancelled round left behind would
    // show up in the next one.
    for (CancelWay way : {CancelWay::Button, CancelWay::Escape, CancelWay::CloseBox}) {
        HWND colorDialog = OpenColorDialog(app);
        ASSERT_TRUE(colorDialog);
        Cancel(colorDialog, way);
        EXPECT_TRUE(ListLines(app).empty());

        colorDialog = OpenColorDialog(app);
        ASSERT_TRUE(colorDialog);
        // This round accepts the colour and cancels only at the name, the last point at which the
        // entry can still be dropped.
        EnterRgb(colorDialog, {255, 0, 0});
        HWND nameDialog = ConfirmColor(app, colorDialog);
        ASSERT_TRUE(nameDialog);
        EXPECT_EQ(Owner(nameDialog), app.MainDialog());
        EXPECT_FALSE(IsEnabled(app.MainDialog()));
        Cancel(nameDialog, way);
        EXPECT_TRUE(ListLines(app).empty());
        EXPECT_TRUE(WaitUntil([&] { return IsEnabled(app.MainDialog()); }));
    }
    // A cancelled name leaves nothing behind for the next colour.
    AddColor(app, {0, 0, 255}, L"Blue");
    // Full blue fills the low five bits: 31 = 0x001F.
    EXPECT_EQ(ListLines(app), std::vector<std::wstring>{L"Blue: 0x001F"});
}

TEST(AddColor, TheNameDialogOpensEmptyWithTheFocusOnOk) {
    Tintora app;
    ASSERT_TRUE(app.MainDialog());
    // Leaves a name and a colour behind, so the next round shows which of them is carried over:
    // the name field must be empty, while the colour dialog, confirmed untouched, yields red
    // again.
    AddColor(app, {255, 0, 0}, L"Red");
    HWND colorDialog = OpenColorDialog(app);
    ASSERT_TRUE(colorDialog);
    HWND nameDialog = ConfirmColor(app, colorDialog);
    ASSERT_TRUE(nameDialog);
    EXPECT_EQ(GetText(Child(nameDialog, IDC_NAMEEDIT)), L"");
    EXPECT_EQ(FocusedControl(app.Pid()), Child(nameDialog, IDOK));
    EXPECT_TRUE(IsCenteredOver(nameDialog, WindowRect(app.MainDialog())));
    Screenshot("name-dialog", app.Pid());

    // Enter right away confirms the empty name.
    PressKey(nameDialog, VK_RETURN);
    WaitUntilGone(nameDialog);
    // The dialog can vanish before the new line is in the list, hence the wait on the count ahead
    // of the comparison.
    EXPECT_TRUE(WaitUntil([&] { return ListLines(app).size() == 2; }));
    EXPECT_EQ(ListLines(app), (std::vector<std::wstring>{L"Red: 0xF800", L": 0xF800"}));
}

TEST(AddColor, EnterInTheNameFieldConfirmsAndBlanksAndLongNamesComeBackWhole) {
    Tintora app;
    ASSERT_TRUE(app.MainDialog());
    const std::wstring longName(300, L'w');
    // The names cover leading, doubled and trailing blanks, a length of 300 characters, and
    // percent signs that would be altered if the name were ever used as a format string.
    for (const std::wstring& name :
         {std::wstring(L"  dark  red "), longName, std::wstring(L"100% %s%n")}) {
        HWND colorDialog = OpenColorDialog(app);
        ASSERT_TRUE(colorDialog);
        EnterRgb(colorDialog, {128, 0, 0});
        HWND nameDialog = ConfirmColor(app, colorDialog);
        ASSERT_TRUE(nameDialog);
        HWND edit = Child(nameDialog, IDC_NAMEEDIT);
        FocusControl(nameDialog, IDC_NAMEEDIT);
        // The focus must have arrived before typing starts, and the whole name must be in the
        // field before Enter closes the dialog.
        WaitUntil([&] { return FocusedControl(app.Pid()) == edit; });
        TypeText(edit, name);
        WaitForText(edit, name);
        PressKey(edit, VK_RETURN);
        WaitUntilGone(nameDialog);
    }
    EXPECT_TRUE(WaitUntil([&] { return ListLines(app).size() == 3; }));
    EXPECT_EQ(ListLines(app),
              (std::vector<std::wstring>{L"  dark  red : 0x7800", longName + L": 0x7800",
                                         L"100% %s%n: 0x7800"}));
}

// The expected values scale each channel and drop the fraction instead of cutting off low bits.
// For {18, 52, 86}: 18 * 31 / 255 = 2, 52 * 63 / 255 = 12, 86 * 31 / 255 = 10, and 2 << 11 | 12 <<
// 5 | 10 = 0x118A. Shifting the bits out would give 13 for green and 0x11AA.
TEST(AddColor, ConvertsTheChosenColor) {
    struct Case {
        Rgb rgb;
        const wchar_t* name;
        const wchar_t* line;
    };
    const Case cases[] = {
        {{255, 0, 0}, L"Red", L"Red: 0xF800"},
        {{128, 128, 128}, L"Grey", L"Grey: 0x7BEF"},
        {{255, 255, 255}, L"White", L"White: 0xFFFF"},
        {{18, 52, 86}, L"Mixed", L"Mixed: 0x118A"},
    };
    Tintora app;
    ASSERT_TRUE(app.MainDialog());
    std::vector<std::wstring> expected;
    for (const Case& c : cases) {
        AddColor(app, c.rgb, c.name);
        expected.push_back(c.line);
        // Compares the whole list after each addition, so a new entry that changed an earlier one
        // is caught at once.
        EXPECT_EQ(ListLines(app), expected);
    }
}

// Clicks the first custom colour box and reads the colour it selects, waiting until that is
// the expected one (a busy machine may take a while to handle the click).
Rgb FirstCustomColor(HWND colorDialog, Rgb expected) {
    HWND custom = Child(colorDialog, 0x2D1);
    RECT box;
    GetWindowRect(custom, &box);
    // A point just inside the box's corner, converted to the dialog's client coordinates because
    // the click is posted to the dialog and not to the control.
    POINT at = {box.left + 4, box.top + 4};
    ScreenToClient(colorDialog, &at);
    PostMessageW(colorDialog, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    PostMessageW(colorDialog, WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
    // No colour has negative parts, so this start value cannot pass for a reading.
    Rgb rgb{-1, -1, -1};
    WaitUntil([&] {
        rgb = {_wtoi(GetText(Child(colorDialog, kRedEdit)).c_str()),
               _wtoi(GetText(Child(colorDialog, kGreenEdit)).c_str()),
               _wtoi(GetText(Child(colorDialog, kBlueEdit)).c_str())};
        return rgb.r == expected.r && rgb.g == expected.g && rgb.b == expected.b;
    });
    // On a timeout this is the last colour read, so the caller's checks report what the dialog
    // really showed.
    return rgb;
}

TEST(AddColor, ACustomColorDoesNotReplaceTheChosenOne) {
    {
        // The inner scope destroys the first Tintora before the second one is created.
        Tintora app;
        ASSERT_TRUE(app.MainDialog());
        HWND colorDialog = OpenColorDialog(app);
        ASSERT_TRUE(colorDialog);
        EnterRgb(colorDialog, {0, 0, 255});
        // Sent, not posted: the next colour must not reach the dialog before this click.
        SendMessageW(Child(colorDialog, kAddToCustom), BM_CLICK, 0, 0);
        // Red is entered after blue went to the custom colours, so the entry must come out as red,
        // 0xF800, and not as the stored blue.
        EnterRgb(colorDialog, {255, 0, 0});
        ConfirmName(ConfirmColor(app, colorDialog), L"Red");
        EXPECT_TRUE(WaitUntil([&] { return ListLines(app).size() == 1; }));
        AddColor(app, {0, 255, 0}, L"Green");
        EXPECT_EQ(ListLines(app), (std::vector<std::wstring>{L"Red: 0xF800", L"Green: 0x07E0"}));

        // The custom blue is offered again in the same run.
        colorDialog = OpenColorDialog(app);
        ASSERT_TRUE(colorDialog);
        const Rgb kept = FirstCustomColor(colorDialog, {0, 0, 255});
        EXPECT_EQ(kept.r, 0);
        EXPECT_EQ(kept.g, 0);
        EXPECT_EQ(kept.b, 255);
        Click(colorDialog, IDCANCEL);
        WaitUntilGone(colorDialog);
    }
    // ... and gone in the next.
    Tintora next;
    ASSERT_TRUE(next.MainDialog());
    HWND colorDialog = OpenColorDialog(next);
    ASSERT_TRUE(colorDialog);
    // In a new run the first custom box is expected to be white, not the blue stored before.
    const Rgb fresh = FirstCustomColor(colorDialog, {255, 255, 255});
    EXPECT_EQ(fresh.r, 255);
    EXPECT_EQ(fresh.g, 255);
    EXPECT_EQ(fresh.b, 255);
}

// B is added before A and A twice, so sorting the list or merging equal entries would both fail
// the comparison.
TEST(AddColor, KeepsTheOrderOfAddingAndEqualEntries) {
    Tintora app;
    ASSERT_TRUE(app.MainDialog());
    AddColor(app, {0, 0, 255}, L"B");
    AddColor(app, {255, 0, 0}, L"A");
    AddColor(app, {255, 0, 0}, L"A");
    // These small values scale to just below 1 in each channel (8 * 31 / 255 = 0.97, 4 * 63 / 255
    // = 0.99) and so become 0x0000.
    AddColor(app, {8, 4, 8}, L"");
    EXPECT_EQ(ListLines(app),
              (std::vector<std::wstring>{L"B: 0x001F", L"A: 0xF800", L"A: 0xF800", L": 0x0000"}));
}

TEST(AddColor, AFullListRefusesBeforeAnyDialogOpens) {
    Tintora app;
    ASSERT_TRUE(app.MainDialog());
    // A fatal failure inside a helper only leaves the helper; this macro makes it end the test as
    // well.
    ASSERT_NO_FATAL_FAILURE(FillTable(app));
    const std::vector<std::wstring> expected = ListLines(app);
    ASSERT_EQ(expected.size(), 50u);
    EXPECT_EQ(expected.front().substr(0, 4), L"c0: ");
    EXPECT_EQ(expected.back().substr(0, 5), L"c49: ");

    Click(app.MainDialog(), IDC_ADDCOLOR);
    // The message is looked for under the main caption, so the main dialog is passed along to keep
    // it from being taken for the message.
    HWND box = WaitForDialog(app.Pid(), kMainCaption, kTimeoutMs, {app.MainDialog()});
    ASSERT_TRUE(box);
    EXPECT_NE(MessageBoxText(box).find(L"50"), std::wstring::npos) << Utf8(MessageBoxText(box));
    EXPECT_EQ(Owner(box), app.MainDialog());
    // The two are the main dialog and the message; a colour dialog would make three.
    EXPECT_EQ(TopLevelDialogs(app.Pid()).size(), 2u) << "a dialog besides the message opened";
    const auto buttons = MessageBoxButtons(box);
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0].id, IDOK);
    Click(box, IDOK);
    WaitUntilGone(box);
    // The refused click must leave all 50 entries as they were.
    EXPECT_EQ(ListLines(app), expected);
}

} // namespace
