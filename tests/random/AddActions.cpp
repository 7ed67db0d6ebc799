// The actions that add colours: Add Color in all its ways, and filling the table quickly.
#include "RandomUse.h"

#include "RandomInput.h"

#include <gtest/gtest.h>

using namespace e2e;
using namespace steps;

namespace random_use {

// Drives the Add Color dialogs as a user would and keeps m_table, the model of what the program
// should hold, in step. AddColor takes random turns through cancelling, typing and confirming,
// while FillTable repeats the plain path of AddQuickly until the model is full. In both ways an
// entry joins the model only after OK has closed the name dialog, so a cancelled or missing dialog
// leaves it unchanged. m_current gathers a description of the action as it goes.
void RandomUse::AddColor() {
    Count("add color");
    m_current << "Add Color";
    Press(IDC_ADDCOLOR);
    // The model decides which dialog to expect: with a full table, an information box has to come
    // in place of the colour dialog.
    if (m_table.Full()) {
        HWND box = NewDialog(kMainCaption);
        if (!box)
            return;
        Count("add color on a full table");
        m_current << ": table full, information box";
        EXPECT_NE(MessageBoxText(box).find(L"50"), std::wstring::npos) << Utf8(MessageBoxText(box));
        EXPECT_EQ(Owner(box), m_app->MainDialog());
        // The two are the main dialog and the message box, so a colour dialog opened alongside
        // would make three.
        EXPECT_EQ(TopLevelDialogs(m_app->Pid()).size(), 2u)
            << "a dialog besides the message opened";
        CloseOkOnly(box, false);
        return;
    }
    HWND colorDialog = NewDialog(nullptr);
    if (!colorDialog)
        return;
    EXPECT_FALSE(IsEnabled(m_app->MainDialog()));
    if (m_dice.Percent(12)) {
        const CancelWay way = RandomCancelWay();
        m_current << ", colour dialog cancelled by " << Describe(way);
        Cancel(colorDialog, way);
        return;
    }
    const Rgb rgb = RandomColor(m_dice);
    m_current << ", rgb(" << rgb.r << "," << rgb.g << "," << rgb.b << ")";
    EnterRgb(colorDialog, rgb);
    // All three fields must show their numbers before the dialog is confirmed, or OK could take a
    // colour other than the one the model records.
    for (int id : {kRedEdit, kGreenEdit, kBlueEdit})
        WaitForText(Child(colorDialog, id), std::to_wstring(id == kRedEdit     ? rgb.r
                                                            : id == kGreenEdit ? rgb.g
                                                                               : rgb.b));
    if (m_dice.Percent(30)) {
        m_current << " confirmed with Enter";
        FocusAndEnter(colorDialog, m_dice.Pick({kRedEdit, kGreenEdit, kBlueEdit, IDOK}));
    } else {
        Click(colorDialog, IDOK);
    }
    WaitUntilGone(colorDialog);
    HWND nameDialog = NewDialog(kNameDialogCaption);
    if (!nameDialog)
        return;
    HWND edit = Child(nameDialog, IDC_NAMEEDIT);
    EXPECT_EQ(GetText(edit), L"") << "the name field did not open empty";

    const std::wstring name = RandomName(m_dice, m_repertoire);
    m_current << ", name \"" << Utf8(name) << "\" (" << name.size() << " chars)";
    if (AsShown(name) != name)
        Count("name beyond the code page");
    // Only names of 1 to 40 characters are typed key by key, and then in 60 percent of cases;
    // longer ones are set in one go.
    const bool typed = !name.empty() && name.size() <= 40 && m_dice.Percent(60);
    if (typed) {
        m_current << " typed";
        FocusControl(nameDialog, IDC_NAMEEDIT);
        // Typing waits until the edit really has the focus, since moving it happens in another
        // process.
        WaitUntil([&] { return FocusedControl(m_app->Pid()) == edit; });
        TypeText(edit, name);
    } else if (!name.empty()) {
        SetEditText(edit, name);
    }
    // Covers all three cases: a typed name, one set at once, and an empty one, where the field
    // must still be empty.
    WaitForText(edit, name);

    if (m_dice.Percent(12)) {
        const CancelWay way = RandomCancelWay();
        m_current << ", name dialog cancelled by " << Describe(way);
        Cancel(nameDialog, way);
        return;
    }
    if (m_dice.Percent(35)) {
        // With the focus still on OK (nothing typed), Enter confirms just the same.
        m_current << ", confirmed with Enter";
        // After typing, the focus is in the edit, so the check below that it rests on OK can hold
        // only when nothing was typed.
        if (typed || m_dice.Percent(50)) {
            FocusAndEnter(nameDialog, IDC_NAMEEDIT);
        } else {
            EXPECT_EQ(FocusedControl(m_app->Pid()), Child(nameDialog, IDOK));
            PressKey(nameDialog, VK_RETURN);
        }
    } else {
        Click(nameDialog, IDOK);
    }
    WaitUntilGone(nameDialog);
    // The model keeps the name as InCodePage returns it, not the wide text entered, because
    // characters beyond the code page do not survive unchanged.
    m_table.entries.push_back({InCodePage(name), CodeOf(rgb)});
    EXPECT_TRUE(WaitUntil([&] { return ListLines(*m_app).size() == m_table.entries.size(); }))
        << "the list did not grow";
}

// A random colour under a random name, with OK in both dialogs, to the program and to its
// model; nothing when a dialog did not come.
std::optional<RandomUse::Added> RandomUse::AddQuickly(const AppProcess& app, Table& table) {
    HWND colorDialog = OpenColorDialog(app);
    if (!colorDialog)
        return std::nullopt;
    const Rgb rgb = RandomColor(m_dice);
    EnterRgb(colorDialog, rgb);
    HWND nameDialog = ConfirmColor(app, colorDialog);
    if (!nameDialog)
        return std::nullopt;
    const std::wstring name = RandomName(m_dice, m_repertoire);
    if (!name.empty())
        SetEditText(Child(nameDialog, IDC_NAMEEDIT), name);
    WaitForText(Child(nameDialog, IDC_NAMEEDIT), name);
    Click(nameDialog, IDOK);
    WaitUntilGone(nameDialog);
    // The entry goes to the table passed in, not to m_table, so a caller can pair any running
    // program with its own model.
    table.entries.push_back({InCodePage(name), CodeOf(rgb)});
    return Added{rgb, name};
}

// Adds entries the quick way until the table is full, so the full table gets used.
void RandomUse::FillTable() {
    Count("fill table");
    const size_t before = m_table.entries.size();
    // A failed check ends the loop too; otherwise each further round could wait in vain on a
    // program already out of step.
    while (!m_table.Full() && !::testing::Test::HasFailure()) {
        const std::optional<Added> added = AddQuickly(*m_app, m_table);
        if (!added)
            return;
        const Rgb rgb = added->rgb;
        // Each round replaces the description, so it names only the latest colour. Starting from
        // 12 entries, the first round reads "12 -> 13" and the next "12 -> 14".
        m_current.str("");
        m_current << "fill table: " << before << " -> " << m_table.entries.size() << ", last rgb("
                  << rgb.r << "," << rgb.g << "," << rgb.b << ") name \"" << Utf8(added->name)
                  << "\"";
        EXPECT_TRUE(WaitUntil([&] { return ListLines(*m_app).size() == m_table.entries.size(); }));
    }
    if (m_table.entries.size() == before)
        m_current << "fill table: already full";
}

} // namespace random_use
