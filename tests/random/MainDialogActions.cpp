// The actions in the main dialog itself: the about box, keys in the list, ending and restarting.
#include "RandomUse.h"

#include <gtest/gtest.h>

using namespace e2e;
using namespace steps;

namespace random_use {

namespace {

constexpr WPARAM kAboutCommand = 0x10;
const wchar_t kAboutCaption[] = L"Info \u00fcber Tintora";

} // namespace

void RandomUse::About() {
    Count("about box");
    m_current << "about box";
    SysCommand(m_app->MainDialog(), kAboutCommand);
    HWND about = NewDialog(kAboutCaption);
    if (!about)
        return;
    EXPECT_EQ(Owner(about), m_app->MainDialog());
    EXPECT_FALSE(IsEnabled(m_app->MainDialog()));
    CloseOkOnly(about, true);
}

// Keys in the main dialog that change nothing: arrows and Home/End move the selection.
void RandomUse::Keys() {
    Count("list keys");
    HWND list = Child(m_app->MainDialog(), IDC_COLORLIST);
    FocusControl(m_app->MainDialog(), IDC_COLORLIST);
    EXPECT_TRUE(WaitUntil([&] { return FocusedControl(m_app->Pid()) == list; }));
    const WORD key = m_dice.Pick<WORD>({VK_DOWN, VK_UP, VK_HOME, VK_END, VK_NEXT, VK_PRIOR});
    m_current << "key " << key << " in the list";
    PressKey(list, key);
    if (!m_table.entries.empty()) {
        EXPECT_TRUE(WaitUntil([&] { return ListSelection(list) != LB_ERR; }))
            << "the key selected nothing";
    }
}

// Ending the main dialog ends the program; a new one starts with an empty table.
void RandomUse::Restart() {
    Count("restart");
    HWND main = m_app->MainDialog();
    switch (m_dice.Below(5)) {
    case 0: {
        const int id = m_dice.Pick({IDOK, IDC_COLORLIST});
        m_current << "Enter in the main dialog (focus " << id << ")";
        FocusAndEnter(main, id);
        break;
    }
    case 1:
        m_current << "Esc in the main dialog";
        PressKey(main, VK_ESCAPE);
        break;
    case 2:
        m_current << "close box of the main dialog";
        Close(main);
        break;
    case 3:
        m_current << "OK in the main dialog";
        Click(main, IDOK);
        break;
    default:
        m_current << "Abbrechen in the main dialog";
        Click(main, IDCANCEL);
        break;
    }
    if (!m_app->WaitForExit())
        return;
    m_current << ", program ended, restarted";
    Start();
}

} // namespace random_use
