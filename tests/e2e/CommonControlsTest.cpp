// The manifest's Common Controls 6 dependency is in force: the system builds the dialogs'
// controls from the versioned classes of comctl32 6, which carry the visual style.
#include "TintoraSteps.h"

#include <gtest/gtest.h>

using namespace e2e;
using namespace steps;

namespace {

// "6.0.2600.2982!Button": the name of the control's class atom, which GetClassName reports
// without the version.
::testing::AssertionResult IsVersion6Class(HWND control, const std::wstring& baseClass) {
    wchar_t atomName[256] = L"";
    GlobalGetAtomNameW(static_cast<ATOM>(GetClassLongW(control, GCW_ATOM)), atomName, 256);
    const std::wstring name = atomName;
    const std::wstring suffix = L"!" + baseClass;
    if (name.rfind(L"6.", 0) == 0 && name.size() > suffix.size() &&
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "class atom \"" << Utf8(name) << "\"";
}

TEST(CommonControls6, BuildTheMainAndTheNameDialogsControls) {
    Tintora app;
    ASSERT_TRUE(app.MainDialog());
    for (int id : {IDOK, IDCANCEL, IDC_ADDCOLOR, IDC_SAVE}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(IsVersion6Class(Child(app.MainDialog(), id), L"Button"));
    }
    EXPECT_TRUE(IsVersion6Class(Child(app.MainDialog(), IDC_COLORLIST), L"ListBox"));

    HWND colorDialog = OpenColorDialog(app);
    ASSERT_TRUE(colorDialog);
    HWND nameDialog = ConfirmColor(app, colorDialog);
    ASSERT_TRUE(nameDialog);
    EXPECT_TRUE(IsVersion6Class(Child(nameDialog, IDC_NAMEEDIT), L"Edit"));
    EXPECT_TRUE(IsVersion6Class(Child(nameDialog, IDOK), L"Button"));
    Cancel(nameDialog, CancelWay::Button);
}

} // namespace
