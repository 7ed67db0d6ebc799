#include "TintoraSteps.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

using namespace e2e;
using namespace steps;

namespace {

constexpr DWORD kHelpContextBase = 0x20000;

// What the program asked the help system for.
struct HelpRequest {
    HWND from;
    UINT command;
    DWORD context;
    std::string file;
};

// Stands in for the help viewer: WinHelp looks for a window of the class "MS_WINHELP" and
// hands it the request as WM_COPYDATA. The program waits in SendMessage until this thread
// answers, so every wait here pumps messages.
class HelpViewer {
public:
    HelpViewer() {
        WNDCLASSW wc{};
        wc.lpfnWndProc = &Proc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"MS_WINHELP";
        RegisterClassW(&wc);
        m_hwnd = CreateWindowW(L"MS_WINHELP", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                               wc.hInstance, nullptr);
        s_requests.clear();
    }
    ~HelpViewer() {
        DestroyWindow(m_hwnd);
        UnregisterClassW(L"MS_WINHELP", GetModuleHandleW(nullptr));
    }
    HelpViewer(const HelpViewer&) = delete;
    HelpViewer& operator=(const HelpViewer&) = delete;

    bool IsReady() const { return m_hwnd != nullptr; }

    // Until count requests have come in; false on timeout.
    bool WaitForRequests(size_t count) {
        return WaitUntil([&] {
            Pump();
            return s_requests.size() >= count;
        });
    }

    // Pumps messages until pred() holds, so a pending request cannot block the program.
    bool PumpUntil(const std::function<bool()>& pred) {
        return WaitUntil([&] {
            Pump();
            return pred();
        });
    }

    const std::vector<HelpRequest>& Requests() const { return s_requests; }

private:
    static void Pump() {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&msg);
    }

    static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message != WM_COPYDATA)
            return DefWindowProcW(hwnd, message, wParam, lParam);
        // Wine's layout of the request (user32 winhelp.c), tagged with its magic number.
        struct WinHelpData {
            WORD size;
            WORD command;
            LONG data;
            LONG reserved;
            WORD ofsFilename;
            WORD ofsData;
        };
        const auto* cds = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        if (cds->dwData != 0xA1DE505 || cds->cbData < sizeof(WinHelpData))
            return FALSE;
        const auto* data = static_cast<const WinHelpData*>(cds->lpData);
        const char* base = static_cast<const char*>(cds->lpData);
        std::string file;
        if (data->ofsFilename && data->ofsFilename < cds->cbData)
            file.assign(base + data->ofsFilename,
                        strnlen(base + data->ofsFilename, cds->cbData - data->ofsFilename));
        s_requests.push_back(
            {reinterpret_cast<HWND>(wParam), data->command, static_cast<DWORD>(data->data), file});
        return TRUE;
    }

    HWND m_hwnd = nullptr;
    static std::vector<HelpRequest> s_requests;
};

std::vector<HelpRequest> HelpViewer::s_requests;

// The executable's full path with ".HLP" in place of its extension, in the system code page.
std::string ExpectedHelpFile() {
    const wchar_t* exe = _wgetenv(L"TINTORA_EXE");
    wchar_t full[MAX_PATH] = L"";
    // Also turns the slashes that CTest may pass into the backslashes the program sees.
    GetFullPathNameW(exe ? exe : L"", MAX_PATH, full, nullptr);
    std::wstring path = full;
    const size_t dot = path.find_last_of(L'.');
    const size_t slash = path.find_last_of(L'\\');
    if (dot != std::wstring::npos && (slash == std::wstring::npos || dot > slash))
        path.resize(dot);
    path += L".HLP";
    char ansi[MAX_PATH * 2] = "";
    WideCharToMultiByte(CP_ACP, 0, path.c_str(), -1, ansi, sizeof ansi, nullptr, nullptr);
    return ansi;
}

class Help : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(viewer.IsReady());
        ASSERT_TRUE(app.MainDialog());
    }

    // F1 in the dialog brings exactly one request for the dialog's topic.
    void ExpectHelpForTopic(HWND dialog, int templateId) {
        const size_t before = viewer.Requests().size();
        PressKey(dialog, VK_F1);
        ASSERT_TRUE(viewer.WaitForRequests(before + 1)) << "F1 asked for no help";
        const HelpRequest& request = viewer.Requests()[before];
        EXPECT_EQ(request.command, static_cast<UINT>(HELP_CONTEXT));
        EXPECT_EQ(request.context, kHelpContextBase + templateId)
            << "context 0x" << std::hex << request.context;
        EXPECT_EQ(_stricmp(request.file.c_str(), ExpectedHelpFile().c_str()), 0)
            << "help file \"" << request.file << "\", expected \"" << ExpectedHelpFile() << "\"";
        EXPECT_EQ(request.file.substr(request.file.size() - 4), ".HLP");
        EXPECT_EQ(request.from, dialog);
        // The dialog goes on as before.
        EXPECT_TRUE(viewer.PumpUntil([&] { return IsWindowVisible(dialog) != FALSE; }));
    }

    HelpViewer viewer;
    Tintora app;
};

TEST_F(Help, F1InTheMainDialogAsksForItsTopicInTheHelpFileBesideTheProgram) {
    ExpectHelpForTopic(app.MainDialog(), IDD_MAIN);
    // Again, with the focus on the list.
    FocusControl(app.MainDialog(), IDC_COLORLIST);
    ASSERT_TRUE(viewer.PumpUntil(
        [&] { return FocusedControl(app.Pid()) == Child(app.MainDialog(), IDC_COLORLIST); }));
    ExpectHelpForTopic(app.MainDialog(), IDD_MAIN);
    EXPECT_EQ(viewer.Requests().size(), 2u);
}

TEST_F(Help, F1InTheNameDialogAsksForItsTopic) {
    HWND colorDialog = OpenColorDialog(app);
    ASSERT_TRUE(colorDialog);
    HWND nameDialog = ConfirmColor(app, colorDialog);
    ASSERT_TRUE(nameDialog);
    ExpectHelpForTopic(nameDialog, IDD_COLORNAME);
    // Also from the name field, and the dialog still takes the name afterwards.
    HWND edit = Child(nameDialog, IDC_NAMEEDIT);
    FocusControl(nameDialog, IDC_NAMEEDIT);
    ASSERT_TRUE(viewer.PumpUntil([&] { return FocusedControl(app.Pid()) == edit; }));
    ExpectHelpForTopic(nameDialog, IDD_COLORNAME);
    EXPECT_EQ(GetText(edit), L"") << "F1 typed into the name";
    ConfirmName(nameDialog, L"Red");
    EXPECT_TRUE(WaitUntil([&] { return ListLines(app).size() == 1; }));
}

TEST_F(Help, F1InTheAboutBoxAsksForItsTopic) {
    SysCommand(app.MainDialog(), IDM_INFO);
    HWND about = WaitForDialog(app.Pid(), L"Info über Tintora");
    ASSERT_TRUE(about);
    ExpectHelpForTopic(about, IDD_INFO);
    Click(about, IDOK);
    EXPECT_TRUE(WaitUntilGone(about));
}

TEST_F(Help, F1WithShiftCtrlOrAltAsksForNothing) {
    HWND main = app.MainDialog();
    for (unsigned modifiers : {kShift, kCtrl, kAlt})
        PressKey(main, VK_F1, modifiers);
    // Tab, queued behind them, shows when they have all been handled.
    PressKey(main, VK_TAB);
    ASSERT_TRUE(
        viewer.PumpUntil([&] { return FocusedControl(app.Pid()) == Child(main, IDCANCEL); }));
    EXPECT_TRUE(viewer.Requests().empty())
        << viewer.Requests().size() << " requests, first context 0x" << std::hex
        << viewer.Requests().front().context;
    // The viewer itself hears plain F1.
    ExpectHelpForTopic(main, IDD_MAIN);
}

} // namespace
