#pragma once

// Drives a program from another process, the way a person would: finds its dialogs,
// clicks buttons, types on the keyboard, reads what the windows show.
// Every wait has a timeout; a wait that runs out records a gtest failure that says what
// was awaited and what was there instead, and returns an empty result, so a test asserts
// on the result and never hangs.

#include "Utf16.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace e2e {

// Generous: a cold Wine start of a dialog can take a few seconds on a busy machine.
constexpr DWORD kTimeoutMs = 10000;
constexpr wchar_t kDialogClass[] = L"#32770";

// Polls until pred() is true; false when timeoutMs ran out first. Records no failure.
bool WaitUntil(const std::function<bool()>& pred, DWORD timeoutMs = kTimeoutMs);

// The file that the environment variable names, else FILE beside this test program.
std::wstring FileFromEnvironmentOrBeside(const wchar_t* variable, const wchar_t* file);

// ---- the program under test -------------------------------------------------------------

class AppProcess {
public:
    // Starts exe with the given arguments in workDir (empty: the current folder) and waits
    // for its main dialog, the top-level dialog with this caption. On failure MainDialog()
    // is null and a gtest failure says why.
    AppProcess(const std::wstring& exe, const std::wstring& caption,
               const std::wstring& arguments = L"", const std::wstring& workDir = L"",
               DWORD timeoutMs = kTimeoutMs);
    virtual ~AppProcess(); // terminates the process if it still runs
    AppProcess(const AppProcess&) = delete;
    AppProcess& operator=(const AppProcess&) = delete;

    HWND MainDialog() const { return m_main; }
    DWORD Pid() const { return m_pi.dwProcessId; }
    bool IsRunning() const;
    bool WaitForExit(DWORD timeoutMs = kTimeoutMs) const; // records a failure on timeout
    DWORD ExitCode() const;                               // STILL_ACTIVE while running

private:
    PROCESS_INFORMATION m_pi{};
    HWND m_main = nullptr;
};

// ---- finding windows --------------------------------------------------------------------

std::wstring Caption(HWND hwnd); // the window's own title, without sending a message
std::wstring ClassName(HWND hwnd);
HWND Owner(HWND hwnd); // GetWindow(GW_OWNER)
bool IsEnabled(HWND hwnd);
bool IsVisible(HWND hwnd);
DWORD PidOf(HWND hwnd);
HWND Child(HWND dlg, int id); // null when there is no such control

// Visible top-level dialogs (class #32770) of the process, topmost first in z order.
std::vector<HWND> TopLevelDialogs(DWORD pid);

// A visible top-level dialog of the process with exactly this caption (any caption when
// null) that is not in exclude. Records a failure listing the process's dialogs on timeout.
HWND WaitForDialog(DWORD pid, const wchar_t* caption, DWORD timeoutMs = kTimeoutMs,
                   const std::vector<HWND>& exclude = {});

// Until the window is destroyed. Records a failure on timeout.
bool WaitUntilGone(HWND hwnd, DWORD timeoutMs = kTimeoutMs);

// The window with the keyboard focus / the active window in the process's GUI thread.
HWND FocusedControl(DWORD pid);
HWND ActiveWindow(DWORD pid);

// ---- acting -----------------------------------------------------------------------------

// Posted BM_CLICK: a sent one would block while the click runs a nested modal dialog.
// Records a failure (and clicks nothing) when a person could not click the button: missing,
// hidden, or it or its dialog disabled.
bool Click(HWND dlg, int id);

// Moves the focus to the control, as a click into it would (posted WM_NEXTDLGCTL).
void FocusControl(HWND dlg, int id);

void SysCommand(HWND hwnd, WPARAM command); // posted WM_SYSCOMMAND
void Close(HWND hwnd);                      // posted WM_CLOSE

// Makes the top-level window of hwnd the foreground window and waits until it is.
bool BringToFront(HWND hwnd);

enum Modifiers : unsigned { kNone = 0, kShift = 1, kCtrl = 2, kAlt = 4 };

// Real keyboard input (SendInput), delivered to the focused control of hwnd's top-level
// window, which is brought to the front first. The input is queued, not yet handled, when
// these return: wait for its effect (WaitForText).
bool PressKey(HWND hwnd, WORD vk, unsigned modifiers = kNone);
// Characters on the keyboard layout that need no modifier are typed as their keys, the others
// as Unicode input.
bool TypeText(HWND hwnd, const std::wstring& text);

// ---- reading ----------------------------------------------------------------------------

// WM_SETTEXT / WM_GETTEXT (wide, sent with a timeout that records a failure).
bool SetEditText(HWND hwnd, const std::wstring& text);
std::wstring GetText(HWND hwnd);
bool WaitForText(HWND hwnd, const std::wstring& expected, DWORD timeoutMs = kTimeoutMs);

std::vector<std::wstring> ListLines(HWND list);
int ListSelection(HWND list); // LB_ERR (-1) when nothing is selected

struct Control {
    HWND hwnd;
    int id;
    std::wstring className;
    std::wstring text; // WM_GETTEXT
    LONG style;
    bool visible;
    bool enabled;
};
std::vector<Control> Controls(HWND dlg); // direct children, in z (= tab) order

// A message box: its text (static 0xFFFF) and its visible buttons.
std::wstring MessageBoxText(HWND box);
std::vector<Control> MessageBoxButtons(HWND box);

// Opens hwnd's system menu with Alt+Space and returns its popup (class #32768), or null
// with a failure. Choose an item with the arrow keys and Enter (PressKey on hwnd).
HWND OpenSystemMenu(HWND hwnd);

struct MenuItem {
    UINT id;           // 0 for a separator, -1 for a submenu
    std::wstring text; // empty for a separator
    UINT state;        // GetMenuState: MF_GRAYED, MF_SEPARATOR, MF_DEFAULT ... bits
};
// Wine adds its own "&About Wine" item (id 0xF141) after "Close", so find the program's items
// from the end. The window's standard items are greyed only while the menu is open.
// The system menu's items. Menus cannot be read across processes under Wine, so this loads
// the probe DLL (DriverMenuProbe.dll next to the test program, or the path in the
// environment variable TINTORA_MENU_PROBE) into the window's process and reads them there.
// Records a failure and returns nothing when that fails.
std::vector<MenuItem> SystemMenuItems(HWND hwnd);

// ---- geometry and pictures --------------------------------------------------------------

RECT WindowRect(HWND hwnd);
RECT ScreenRect();
// Whether the centre of hwnd lies within tolerance pixels of the centre of area.
::testing::AssertionResult IsCenteredOver(HWND hwnd, const RECT& area, int tolerance = 2);

// Lets the windows of pid (all processes when 0) paint, then writes the whole screen as a
// 24-bit BMP file. Records a failure when it cannot.
bool SaveScreenshot(const std::wstring& path, DWORD pid = 0);

} // namespace e2e
