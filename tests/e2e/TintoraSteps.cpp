/*
 * Turns a person's actions in the program into driver calls. The small steps pass window handles
 * along: opening a dialog returns its handle, the next step fills it in, and confirming closes it.
 * AddColor and SaveTo chain these steps into whole commands, and a null handle tells them that a
 * dialog did not come.
 */
#include "TintoraSteps.h"

#include <cstdlib>

using namespace e2e;

namespace steps {

std::wstring TintoraExe() {
    // An unset variable gives a null pointer, which must not reach the wstring constructor.
    const wchar_t* exe = _wgetenv(L"TINTORA_EXE");
    return exe ? exe : L"";
}

Tintora::Tintora(const std::wstring& arguments, const std::wstring& workDir)
    : AppProcess(TintoraExe(), kMainCaption, arguments, workDir) {}

const char* Describe(CancelWay way) {
    switch (way) {
    case CancelWay::Button:
        return "button";
    case CancelWay::Escape:
        return "Esc";
    case CancelWay::CloseBox:
        return "close box";
    }
    return "?";
}

void Cancel(HWND dialog, CancelWay way) {
    switch (way) {
    case CancelWay::Button:
        Click(dialog, IDCANCEL);
        break;
    case CancelWay::Escape:
        PressKey(dialog, VK_ESCAPE);
        break;
    case CancelWay::CloseBox:
        Close(dialog);
        break;
    }
    WaitUntilGone(dialog);
}

HWND OpenColorDialog(const AppProcess& app) {
    if (!Click(app.MainDialog(), IDC_ADDCOLOR))
        return nullptr;
    // No caption is given, so the main dialog is named as one to pass over; it would otherwise
    // match as well.
    return WaitForDialog(app.Pid(), nullptr, kTimeoutMs, {app.MainDialog()});
}

void EnterRgb(HWND colorDialog, Rgb rgb) {
    SetEditText(Child(colorDialog, kRedEdit), std::to_wstring(rgb.r));
    SetEditText(Child(colorDialog, kGreenEdit), std::to_wstring(rgb.g));
    SetEditText(Child(colorDialog, kBlueEdit), std::to_wstring(rgb.b));
}

HWND ConfirmColor(const AppProcess& app, HWND colorDialog) {
    Click(colorDialog, IDOK);
    // The colour dialog has to be gone first, since the search below passes over the main dialog
    // only.
    WaitUntilGone(colorDialog);
    return WaitForDialog(app.Pid(), kNameDialogCaption, kTimeoutMs, {app.MainDialog()});
}

void ConfirmName(HWND nameDialog, const std::wstring& name, NameInput input) {
    HWND edit = Child(nameDialog, IDC_NAMEEDIT);
    FocusControl(nameDialog, IDC_NAMEEDIT);
    WaitUntil([&] { return FocusedControl(PidOf(nameDialog)) == edit; });
    if (input == NameInput::Typed)
        TypeText(edit, name);
    else
        SetEditText(edit, name);
    // OK is held back until the field shows the whole name, or a partly entered one could be
    // taken.
    WaitForText(edit, name);
    Click(nameDialog, IDOK);
    WaitUntilGone(nameDialog);
}

void AddColor(const AppProcess& app, Rgb rgb, const std::wstring& name, NameInput input) {
    // Counted before the dialog opens: with 2 lines now, the wait at the end is for 3. Comparing
    // counts also works for a name that is already in the list.
    const size_t before = ListLines(app).size();
    HWND colorDialog = OpenColorDialog(app);
    // A failed ASSERT leaves only this function; the calling test goes on.
    ASSERT_NE(colorDialog, nullptr);
    EnterRgb(colorDialog, rgb);
    HWND nameDialog = ConfirmColor(app, colorDialog);
    ASSERT_NE(nameDialog, nullptr);
    ConfirmName(nameDialog, name, input);
    EXPECT_TRUE(WaitUntil([&] { return ListLines(app).size() == before + 1; }))
        << "the list did not grow after naming " << Utf8(name);
}

void FillTable(const AppProcess& app, int count) {
    // Lines already there count: with 2 in the list and a count of 50, c2 to c49 are added.
    for (int i = static_cast<int>(ListLines(app).size()); i < count; ++i) {
        HWND colorDialog = OpenColorDialog(app);
        ASSERT_TRUE(colorDialog);
        // The values stay within 0 to 255 up to i = 51, which gives 255, 0, 51; a count above 52
        // would make green negative.
        EnterRgb(colorDialog, {i * 5, 255 - i * 5, i});
        HWND nameDialog = ConfirmColor(app, colorDialog);
        ASSERT_TRUE(nameDialog);
        ConfirmName(nameDialog, L"c" + std::to_wstring(i), NameInput::Pasted);
        ASSERT_TRUE(WaitUntil([&] { return ListLines(app).size() == static_cast<size_t>(i + 1); }));
    }
}

std::vector<std::wstring> ListLines(const AppProcess& app) {
    // The qualifier is needed, as the function of the same name in this namespace hides the
    // driver's.
    return e2e::ListLines(Child(app.MainDialog(), IDC_COLORLIST));
}

HWND OpenSaveDialog(const AppProcess& app) {
    if (!Click(app.MainDialog(), IDC_SAVE))
        return nullptr;
    return WaitForDialog(app.Pid(), nullptr, kTimeoutMs, {app.MainDialog()});
}

void EnterFileName(HWND fileDialog, const std::wstring& path) {
    SetEditText(Child(fileDialog, kFileNameEdit), path);
    Click(fileDialog, IDOK);
}

void SaveTo(const AppProcess& app, const std::wstring& path) {
    HWND fileDialog = OpenSaveDialog(app);
    ASSERT_NE(fileDialog, nullptr);
    EnterFileName(fileDialog, path);
    WaitUntilGone(fileDialog);
    // The list answers only once the command has returned, so the file is written by then.
    ListLines(app);
}

void Screenshot(const std::string& name, DWORD pid) {
    // Without the variable no picture is taken and the test runs on unchanged.
    const wchar_t* folder = _wgetenv(L"TINTORA_SCREENSHOTS");
    if (folder)
        SaveScreenshot(std::wstring(folder) + L"\\" + Widen(name) + L".bmp", pid);
}

} // namespace steps
