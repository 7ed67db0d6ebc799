#include "TintoraSteps.h"

#include <gtest/gtest.h>

using namespace e2e;
using namespace steps;

namespace {

const wchar_t kAboutCaption[] = L"Info über Tintora";

// Every about box of the process, shown or not yet shown.
std::vector<HWND> AboutBoxes(DWORD pid) {
    struct Search {
        DWORD pid;
        std::vector<HWND> found;
        static BOOL CALLBACK Visit(HWND hwnd, LPARAM lp) {
            auto* s = reinterpret_cast<Search*>(lp);
            if (PidOf(hwnd) == s->pid && Caption(hwnd) == kAboutCaption)
                s->found.push_back(hwnd);
            return TRUE;
        }
    } search{pid, {}};
    EnumWindows(Search::Visit, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

class SystemMenu : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(app.MainDialog());
        AddColor(app, {255, 0, 0}, L"Red");
        AddColor(app, {0, 0, 128}, L"Navy");
        AddColor(app, {128, 128, 128}, L"Grey");
    }

    // Checks the about box as it opens over the main dialog and returns it.
    HWND ExpectAboutBox() {
        HWND about = WaitForDialog(app.Pid(), kAboutCaption);
        if (!about)
            return nullptr;
        EXPECT_EQ(AboutBoxes(app.Pid()).size(), 1u);
        EXPECT_EQ(Owner(about), app.MainDialog());
        EXPECT_FALSE(IsEnabled(app.MainDialog()));
        EXPECT_TRUE(IsCenteredOver(about, WindowRect(app.MainDialog())));
        EXPECT_TRUE(WaitUntil([&] { return FocusedControl(app.Pid()) == Child(about, IDOK); }))
            << "the focus is not on the about box's OK";
        return about;
    }

    // After the about box: the main dialog takes input again and its list is as before.
    void ExpectBackInTheMainDialog() {
        EXPECT_TRUE(WaitUntil([&] { return IsEnabled(app.MainDialog()); }));
        EXPECT_TRUE(AboutBoxes(app.Pid()).empty());
        EXPECT_EQ(ListLines(app), kLines);
    }

    const std::vector<std::wstring> kLines{L"Red: 0xF800", L"Navy: 0x000F", L"Grey: 0x7BEF"};
    Tintora app;
};

TEST_F(SystemMenu, EndsWithASeparatorAndTheAboutItem) {
    const std::vector<MenuItem> items = SystemMenuItems(app.MainDialog());
    ASSERT_GE(items.size(), 2u);
    const MenuItem& separator = items[items.size() - 2];
    const MenuItem& about = items.back();
    EXPECT_EQ(separator.id, 0u);
    EXPECT_TRUE(separator.state & MF_SEPARATOR);
    EXPECT_EQ(about.id, static_cast<UINT>(IDM_INFO));
    EXPECT_EQ(about.text, L"Inf&o über Tintora...");
    EXPECT_FALSE(about.state & (MF_GRAYED | MF_DISABLED | MF_SEPARATOR | MF_POPUP));
    // The system's own items stay: Close is among them.
    bool hasClose = false;
    for (const MenuItem& item : items)
        hasClose = hasClose || item.id == SC_CLOSE;
    EXPECT_TRUE(hasClose);
}

TEST_F(SystemMenu, ChoosingTheAboutItemWithTheKeyboardOpensTheAboutBox) {
    HWND menu = OpenSystemMenu(app.MainDialog());
    ASSERT_TRUE(menu);
    // The item's access key; arrow keys would depend on where the mouse pointer rests.
    PressKey(app.MainDialog(), 'O');
    HWND about = ExpectAboutBox();
    ASSERT_TRUE(about);
    Screenshot("about-box", app.Pid());
    Click(about, IDOK);
    WaitUntilGone(about);
    ExpectBackInTheMainDialog();
    Screenshot("main-dialog", app.Pid());
}

TEST_F(SystemMenu, CommandsHex10To1FOpenTheAboutBoxAndEachWayClosesIt) {
    struct Way {
        const char* name;
        void (*close)(HWND about);
    };
    const Way ways[] = {
        {"Enter", [](HWND about) { PressKey(about, VK_RETURN); }},
        {"Esc", [](HWND about) { PressKey(about, VK_ESCAPE); }},
        {"close box", [](HWND about) { Close(about); }},
        {"OK", [](HWND about) { Click(about, IDOK); }},
    };
    for (WPARAM command = 0x0010; command <= 0x001F; ++command) {
        const Way& way = ways[command % 4];
        SCOPED_TRACE(testing::Message()
                     << "command 0x" << std::hex << command << ", closed by " << way.name);
        SysCommand(app.MainDialog(), command);
        HWND about = ExpectAboutBox();
        ASSERT_TRUE(about);
        way.close(about);
        EXPECT_TRUE(WaitUntilGone(about));
        ExpectBackInTheMainDialog();
    }
}

TEST_F(SystemMenu, CommandHex20OpensNothing) {
    // Posted in this order, 0x20 is handled before 0x10: had it opened a box, 0x10 would
    // open a second one inside it, and one would be left when the first has closed.
    SysCommand(app.MainDialog(), 0x0020);
    SysCommand(app.MainDialog(), IDM_INFO);
    HWND about = WaitForDialog(app.Pid(), kAboutCaption);
    ASSERT_TRUE(about);
    PressKey(about, VK_ESCAPE);
    EXPECT_TRUE(WaitUntilGone(about));
    ExpectBackInTheMainDialog();
    EXPECT_TRUE(app.IsRunning());
}

} // namespace
