// The German texts of the resources on a system whose code page cannot spell them: run in a
// Wine environment of its own whose locale sets the code page (TINTORA_EXPECT_ACP).
#include "TintoraSteps.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace e2e;
using namespace steps;

namespace {

class OtherCodePage : public testing::Test {
protected:
    void SetUp() override {
        const char* expected = std::getenv("TINTORA_EXPECT_ACP");
        ASSERT_NE(expected, nullptr) << "TINTORA_EXPECT_ACP is not set";
        // Otherwise the test would prove nothing: the system must really use that code page.
        ASSERT_EQ(GetACP(), static_cast<UINT>(std::atoi(expected)));
        ASSERT_TRUE(app.MainDialog());
    }

    Tintora app;
};

TEST_F(OtherCodePage, TheSystemMenuItemReadsInGerman) {
    const std::vector<MenuItem> items = SystemMenuItems(app.MainDialog());
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items.back().id, static_cast<UINT>(IDM_INFO));
    EXPECT_EQ(Utf8(items.back().text), Utf8(L"Inf&o über Tintora..."));
}

TEST_F(OtherCodePage, TheAboutBoxCaptionReadsInGerman) {
    SysCommand(app.MainDialog(), IDM_INFO);
    HWND about = WaitForDialog(app.Pid(), L"Info über Tintora");
    ASSERT_TRUE(about) << "no about box with its German caption";
    EXPECT_EQ(Utf8(GetText(about)), Utf8(L"Info über Tintora"));
    Screenshot("about-box-" + std::string(std::getenv("TINTORA_EXPECT_ACP")), app.Pid());
    PressKey(about, VK_ESCAPE);
    EXPECT_TRUE(WaitUntilGone(about));
}

TEST_F(OtherCodePage, TheFullTableMessageReadsInGerman) {
    ASSERT_NO_FATAL_FAILURE(FillTable(app));
    Click(app.MainDialog(), IDC_ADDCOLOR);
    HWND box = WaitForDialog(app.Pid(), kMainCaption, kTimeoutMs, {app.MainDialog()});
    ASSERT_TRUE(box);
    EXPECT_EQ(Utf8(MessageBoxText(box)), Utf8(L"Die Liste enthält bereits ihre 50 Farben."));
    Click(box, IDOK);
    EXPECT_TRUE(WaitUntilGone(box));
}

} // namespace
