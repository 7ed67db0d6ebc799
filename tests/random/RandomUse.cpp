#include "RandomUse.h"

#include "Files.h"
#include "ScratchDir.h"
#include "Utf16.h"

#include <gtest/gtest.h>

#include <exception>

using namespace e2e;
using namespace steps;

namespace random_use {

namespace {

// What throws (the shared file helpers do when they fail) fails the action like any check, so
// the run still ends with its seed and its log.
template <class Run> void AsFailure(Run run) {
    try {
        run();
    } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
    }
}

} // namespace

void RandomUse::Start() {
    m_app = std::make_unique<Tintora>(L"", m_folder);
    ASSERT_TRUE(m_app->MainDialog());
    m_table = {};
}

bool RandomUse::Step(int index) {
    m_current.str("");
    m_current << "#" << index << " ";
    // How often each action comes, in hundredths; a row's place never changes another's odds.
    // The rows keep their order, so a seed still replays the same run.
    static const struct {
        int weight;
        void (*run)(RandomUse&);
    } kActions[] = {
        {32, [](RandomUse& u) { u.AddColor(); }},
        {2, [](RandomUse& u) { u.FillTable(); }},
        {10, [](RandomUse& u) { u.Save(Target::NewFile); }},
        {3, [](RandomUse& u) { u.Save(Target::Proposed); }},
        {9, [](RandomUse& u) { u.Save(Target::Existing); }},
        {4, [](RandomUse& u) { u.Save(Target::ReadOnly); }},
        {4, [](RandomUse& u) { u.Save(Target::Held); }},
        {3, [](RandomUse& u) { u.Save(Target::MissingFolder); }},
        {4, [](RandomUse& u) { u.Save(Target::UnicodeFolder); }},
        {4, [](RandomUse& u) { u.Save(Target::LongPath); }},
        {3, [](RandomUse& u) { u.SaveOnAFullDisk(); }},
        {2, [](RandomUse& u) { u.SecondInstance(); }},
        {6, [](RandomUse& u) { u.CancelSave(); }},
        {6, [](RandomUse& u) { u.About(); }},
        {5, [](RandomUse& u) { u.Keys(); }},
        {3, [](RandomUse& u) { u.Restart(); }},
    };
    int total = 0;
    for (const auto& action : kActions)
        total += action.weight;
    int roll = m_dice.Below(total);
    for (const auto& action : kActions) {
        if (roll < action.weight) {
            AsFailure([&] { action.run(*this); });
            break;
        }
        roll -= action.weight;
    }
    m_log.push_back(m_current.str());
    if (!::testing::Test::HasFailure())
        AsFailure([&] { CheckState(); });
    return !::testing::Test::HasFailure();
}

CancelWay RandomUse::RandomCancelWay() {
    return m_dice.Pick({CancelWay::Button, CancelWay::Escape, CancelWay::CloseBox});
}

// Enter goes to the focused control, so put the focus where a person would have it.
void RandomUse::FocusAndEnter(HWND dialog, int id) {
    FocusControl(dialog, id);
    HWND control = Child(dialog, id);
    // The file dialog's name field is a combo box: its edit takes the focus.
    EXPECT_TRUE(WaitUntil([&] {
        HWND focus = FocusedControl(m_app->Pid());
        return focus == control || IsChild(control, focus);
    })) << "control "
        << id << " did not take the focus";
    PressKey(dialog, VK_RETURN);
}

// A window with only OK: OK, Enter and Esc all close it, and so does the close box where
// it has one (a message box with only OK has none).
void RandomUse::CloseOkOnly(HWND window, bool hasCloseBox) {
    const int way = m_dice.Below(hasCloseBox ? 4 : 3);
    static const char* const kWays[] = {", closed with OK", ", closed with Enter",
                                        ", closed with Esc", ", closed with the close box"};
    m_current << kWays[way];
    switch (way) {
    case 0:
        Click(window, IDOK);
        break;
    case 1:
        PressKey(window, VK_RETURN);
        break;
    case 2:
        PressKey(window, VK_ESCAPE);
        break;
    default:
        Close(window);
        break;
    }
    WaitUntilGone(window);
}

// A click, or the keyboard on the focused button.
void RandomUse::Press(int id) {
    HWND main = m_app->MainDialog();
    switch (m_dice.Below(4)) {
    case 0:
        m_current << " (Enter on the button)";
        FocusAndEnter(main, id);
        break;
    case 1:
        m_current << " (Space on the button)";
        FocusControl(main, id);
        EXPECT_TRUE(WaitUntil([&] { return FocusedControl(m_app->Pid()) == Child(main, id); }));
        PressKey(main, VK_SPACE);
        break;
    default:
        Click(main, id);
        break;
    }
}

HWND RandomUse::NewDialog(const wchar_t* caption, std::vector<HWND> exclude) {
    exclude.push_back(m_app->MainDialog());
    return WaitForDialog(m_app->Pid(), caption, kTimeoutMs, exclude);
}

void RandomUse::CheckState() {
    ASSERT_TRUE(m_app->IsRunning()) << "the program ended (exit code " << m_app->ExitCode() << ")";
    HWND main = m_app->MainDialog();
    EXPECT_TRUE(WaitUntil([&] {
        const auto dialogs = TopLevelDialogs(m_app->Pid());
        return dialogs.size() == 1 && dialogs[0] == main && IsEnabled(main);
    })) << "the main dialog is not alone and enabled again";
    EXPECT_EQ(ListLines(*m_app), m_table.Lines());

    std::set<std::wstring> expected = m_folders;
    for (const auto& [name, state] : m_files)
        expected.insert(name);
    const std::set<std::wstring> onDisk = FolderContents(m_folder);
    if (onDisk != expected) {
        std::string extra, missing;
        for (const std::wstring& name : onDisk)
            if (!expected.count(name))
                extra += " \"" + Utf8(name) + "\"";
        for (const std::wstring& name : expected)
            if (!onDisk.count(name))
                missing += " \"" + Utf8(name) + "\"";
        ADD_FAILURE() << "files appeared or vanished; not expected:" << extra
                      << "; missing:" << missing;
    }
    // A missing file is reported above.
    for (const auto& [name, state] : m_files) {
        if (onDisk.count(name)) {
            EXPECT_EQ(ReadBytes(Utf8(Path(name))), state.bytes) << "in " << Utf8(name);
        }
    }
}

} // namespace random_use
