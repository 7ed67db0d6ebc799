/*
 * Starts a program, finds its dialogs by polling the system's window list, acts on them and reads
 * back what they show. Clicks, commands and keys are only queued for the program, so a caller
 * follows them with a wait for their effect; the waits repeat a probe through WaitUntil. Reads of
 * control text and lists go through Send, which bounds each message and records a failure when no
 * answer comes. No state is shared between calls except the process handles and main window that
 * an AppProcess holds.
 */
#include "Driver.h"

#include <algorithm>
#include <sstream>

namespace e2e {

namespace {

constexpr DWORD kPollMs = 10;
// The limit for one message, not for a whole read: GetText sends two messages, and ListLines sends
// one plus two for each line.
constexpr UINT kSendTimeoutMs = 5000;

// Uses Caption, not GetText: Send calls this to report a window that gave no answer, and sending
// that window another message would wait and fail again.
std::string Describe(HWND hwnd) {
    std::ostringstream out;
    out << "window " << static_cast<const void*>(hwnd) << " class \"" << Utf8(ClassName(hwnd))
        << "\" caption \"" << Utf8(Caption(hwnd)) << "\"";
    return out.str();
}

std::string DescribeDialogs(DWORD pid) {
    std::ostringstream out;
    out << "dialogs of process " << pid << ":";
    const auto dialogs = TopLevelDialogs(pid);
    if (dialogs.empty())
        out << " none";
    for (HWND d : dialogs)
        out << "\n  " << Describe(d) << (IsWindowEnabled(d) ? "" : " (disabled)");
    return out.str();
}

// SendMessageTimeoutW; a failure names the message so a hung program shows up as such.
bool Send(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, DWORD_PTR* result) {
    // Kept local so that *result changes only on success; ListSelection relies on its preset
    // LB_ERR surviving a failed send.
    DWORD_PTR r = 0;
    // SMTO_ABORTIFHUNG gives up without waiting out the timeout when the system already regards
    // the receiving thread as hung.
    if (!SendMessageTimeoutW(hwnd, msg, wp, lp, SMTO_ABORTIFHUNG, kSendTimeoutMs, &r)) {
        ADD_FAILURE() << "message 0x" << std::hex << msg << " to " << Describe(hwnd)
                      << " got no answer (error " << std::dec << GetLastError() << ")";
        return false;
    }
    if (result)
        *result = r;
    return true;
}

} // namespace

bool WaitUntil(const std::function<bool()>& pred, DWORD timeoutMs) {
    const DWORD start = GetTickCount();
    for (;;) {
        // Tested before the clock, so pred runs even with a timeout of 0. The timeout cannot
        // interrupt pred, so a slow probe can make the wait overrun.
        if (pred())
            return true;
        // Unsigned subtraction stays right when the tick count wraps: a start of 0xFFFFFFF0 and a
        // present count of 0x10 give 0x20, 32 ms. The last call of pred catches a condition that
        // came true since the previous look.
        if (GetTickCount() - start >= timeoutMs)
            return pred();
        Sleep(kPollMs);
    }
}

// ---- AppProcess -------------------------------------------------------------------------

AppProcess::AppProcess(const std::wstring& exe, const std::wstring& caption,
                       const std::wstring& arguments, const std::wstring& workDir,
                       DWORD timeoutMs) {
    if (exe.empty()) {
        ADD_FAILURE() << "no program to start";
        return;
    }
    // The quotes keep a path with spaces together as the program's first argument. The arguments
    // are appended as they stand, so the caller quotes those that need it.
    std::wstring command = L"\"" + exe + L"\"";
    if (!arguments.empty())
        command += L" " + arguments;
    STARTUPINFOW si{};
    si.cb = sizeof si;
    // CreateProcessW may write to the command line, so it gets the string's own mutable buffer;
    // the program path is passed separately.
    if (!CreateProcessW(exe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        workDir.empty() ? nullptr : workDir.c_str(), &si, &m_pi)) {
        ADD_FAILURE() << "cannot start " << Utf8(exe) << " (error " << GetLastError() << ")";
        // A null process handle is how the other methods and the destructor recognise that nothing
        // was started.
        m_pi = {};
        return;
    }
    const DWORD pid = m_pi.dwProcessId;
    HWND found = nullptr;
    // The wait also ends when the process exits, so a program that fails at startup is reported at
    // once rather than after the whole timeout. The loop has no break: if several dialogs carry
    // the caption, the last one listed wins.
    WaitUntil(
        [&] {
            for (HWND d : TopLevelDialogs(pid))
                if (Caption(d) == caption)
                    found = d;
            return found || !IsRunning();
        },
        timeoutMs);
    m_main = found;
    if (!m_main) {
        if (IsRunning())
            ADD_FAILURE() << "no main dialog \"" << Utf8(caption) << "\" within " << timeoutMs
                          << " ms; " << DescribeDialogs(pid);
        else
            ADD_FAILURE() << Utf8(exe) << " ended with exit code " << ExitCode()
                          << " before showing its main dialog";
    }
}

AppProcess::~AppProcess() {
    // Nothing to release when the start failed. Otherwise this object owns both the thread and the
    // process handle.
    if (!m_pi.hProcess)
        return;
    if (IsRunning()) {
        TerminateProcess(m_pi.hProcess, 1);
        // TerminateProcess only starts the termination; the wait lets the process really end, so
        // that its windows and open files do not reach into the next test.
        WaitForSingleObject(m_pi.hProcess, kTimeoutMs);
    }
    CloseHandle(m_pi.hThread);
    CloseHandle(m_pi.hProcess);
}

bool AppProcess::IsRunning() const {
    // A wait of 0 ms just polls: a process handle is signalled once the process has ended, so a
    // timeout means that it still runs.
    return m_pi.hProcess && WaitForSingleObject(m_pi.hProcess, 0) == WAIT_TIMEOUT;
}

bool AppProcess::WaitForExit(DWORD timeoutMs) const {
    // False without a new failure, as the constructor has already recorded why there is no
    // process.
    if (!m_pi.hProcess)
        return false;
    if (WaitForSingleObject(m_pi.hProcess, timeoutMs) == WAIT_OBJECT_0)
        return true;
    ADD_FAILURE() << "process " << Pid() << " still runs after " << timeoutMs << " ms; "
                  << DescribeDialogs(Pid());
    return false;
}

DWORD AppProcess::ExitCode() const {
    // This value also comes back when no process was started. A program may itself exit with 259,
    // the value of STILL_ACTIVE, so use IsRunning to learn whether it has ended.
    DWORD code = STILL_ACTIVE;
    if (m_pi.hProcess)
        GetExitCodeProcess(m_pi.hProcess, &code);
    return code;
}

// ---- finding windows --------------------------------------------------------------------

std::wstring Caption(HWND hwnd) {
    // Holds 511 characters and the terminator; a longer caption is cut, so it would not equal its
    // full text in a comparison. A failed call leaves the result empty.
    wchar_t buf[512] = L"";
    GetWindowTextW(hwnd, buf, 512);
    return buf;
}

std::wstring ClassName(HWND hwnd) {
    wchar_t buf[256] = L"";
    GetClassNameW(hwnd, buf, 256);
    return buf;
}

HWND Owner(HWND hwnd) {
    return GetWindow(hwnd, GW_OWNER);
}
bool IsEnabled(HWND hwnd) {
    return IsWindowEnabled(hwnd) != FALSE;
}
bool IsVisible(HWND hwnd) {
    return IsWindowVisible(hwnd) != FALSE;
}

DWORD PidOf(HWND hwnd) {
    // Stays 0 for a window that no longer exists, which then matches no program's id.
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    return pid;
}

HWND Child(HWND dlg, int id) {
    return dlg ? GetDlgItem(dlg, id) : nullptr;
}

std::vector<HWND> TopLevelDialogs(DWORD pid) {
    // Carries the filter and the results through the single LPARAM that EnumWindows hands on. The
    // enumeration finishes before EnumWindows returns, so a pointer to this local stays valid.
    struct Search {
        DWORD pid;
        std::vector<HWND> found;
    } search{pid, {}};
    struct Visit { // a lambda cannot be a CALLBACK (stdcall) function on i686
        static BOOL CALLBACK Next(HWND hwnd, LPARAM lp) {
            auto* s = reinterpret_cast<Search*>(lp);
            if (PidOf(hwnd) == s->pid && IsWindowVisible(hwnd) && ClassName(hwnd) == kDialogClass)
                s->found.push_back(hwnd);
            // TRUE asks for the next window; FALSE would end the enumeration at this one.
            return TRUE;
        }
    };
    EnumWindows(Visit::Next, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND WaitForDialog(DWORD pid, const wchar_t* caption, DWORD timeoutMs,
                   const std::vector<HWND>& exclude) {
    HWND found = nullptr;
    WaitUntil(
        [&] {
            for (HWND d : TopLevelDialogs(pid)) {
                // Passing the dialogs already open as exclude lets a caller wait for a second one
                // with the same caption.
                if (std::find(exclude.begin(), exclude.end(), d) != exclude.end())
                    continue;
                if (!caption || Caption(d) == caption) {
                    found = d;
                    return true;
                }
            }
            return false;
        },
        timeoutMs);
    if (!found)
        ADD_FAILURE() << "no dialog " << (caption ? "\"" + Utf8(caption) + "\"" : "") << " within "
                      << timeoutMs << " ms; " << DescribeDialogs(pid);
    return found;
}

bool WaitUntilGone(HWND hwnd, DWORD timeoutMs) {
    if (WaitUntil([&] { return !IsWindow(hwnd); }, timeoutMs))
        return true;
    ADD_FAILURE() << Describe(hwnd) << " still exists after " << timeoutMs << " ms";
    return false;
}

namespace {
// Asks the thread that owns the topmost visible dialog. Without such a dialog there is no thread
// to ask, and FocusedControl and ActiveWindow return null.
bool GuiInfo(DWORD pid, GUITHREADINFO* info) {
    const auto dialogs = TopLevelDialogs(pid);
    if (dialogs.empty())
        return false;
    // The size must be set before the call; GetGUIThreadInfo rejects a structure whose cbSize is
    // wrong.
    info->cbSize = sizeof *info;
    return GetGUIThreadInfo(GetWindowThreadProcessId(dialogs.front(), nullptr), info) != FALSE;
}
} // namespace

HWND FocusedControl(DWORD pid) {
    GUITHREADINFO info{};
    return GuiInfo(pid, &info) ? info.hwndFocus : nullptr;
}

HWND ActiveWindow(DWORD pid) {
    GUITHREADINFO info{};
    return GuiInfo(pid, &info) ? info.hwndActive : nullptr;
}

// ---- acting -----------------------------------------------------------------------------

bool Click(HWND dlg, int id) {
    HWND button = Child(dlg, id);
    if (!button) {
        ADD_FAILURE() << "no control " << id << " in " << Describe(dlg);
        return false;
    }
    // The dialog is checked on its own because a button keeps its enabled state while a modal
    // child has disabled the dialog around it. BM_CLICK does not go through mouse input, so the
    // system would not hold it back here.
    if (!IsWindowVisible(button) || !IsWindowEnabled(button) || !IsWindowEnabled(dlg)) {
        ADD_FAILURE() << "cannot click control " << id << " \"" << Utf8(GetText(button))
                      << "\": " << (IsWindowVisible(button) ? "" : "hidden ")
                      << (IsWindowEnabled(button) ? "" : "disabled ")
                      << (IsWindowEnabled(dlg) ? "" : "in a disabled dialog");
        return false;
    }
    PostMessageW(button, BM_CLICK, 0, 0);
    return true;
}

void FocusControl(HWND dlg, int id) {
    // TRUE says that the first parameter is a window handle, not a direction. Going through the
    // dialog also updates its default button, which a bare SetFocus would not.
    PostMessageW(dlg, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Child(dlg, id)), TRUE);
}

void SysCommand(HWND hwnd, WPARAM command) {
    PostMessageW(hwnd, WM_SYSCOMMAND, command, 0);
}
void Close(HWND hwnd) {
    PostMessageW(hwnd, WM_CLOSE, 0, 0);
}

bool BringToFront(HWND hwnd) {
    // hwnd may be a control; only its top-level window can become the foreground window. The
    // result is null when hwnd is no longer a window.
    HWND root = GetAncestor(hwnd, GA_ROOT);
    if (!root) {
        ADD_FAILURE() << "no window to bring to the front";
        return false;
    }
    if (GetForegroundWindow() == root)
        return true;
    // The system may refuse this or carry it out later, so the foreground window is polled instead
    // of trusting the return value.
    SetForegroundWindow(root);
    if (WaitUntil([&] { return GetForegroundWindow() == root; }, 3000))
        return true;
    ADD_FAILURE() << Describe(root) << " did not come to the front; the foreground is "
                  << Describe(GetForegroundWindow());
    return false;
}

namespace {

// These keys share scan codes with others, mostly on the numeric keypad, and the extended flag
// tells them apart: Left and keypad 4 both have scan code 0x4B.
bool IsExtendedKey(WORD vk) {
    switch (vk) {
    case VK_INSERT:
    case VK_DELETE:
    case VK_HOME:
    case VK_END:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
    case VK_RCONTROL:
    case VK_RMENU:
    case VK_DIVIDE:
    case VK_NUMLOCK:
    case VK_APPS:
        return true;
    default:
        return false;
    }
}

INPUT Key(WORD vk, bool up) {
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    in.ki.wScan = static_cast<WORD>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
    in.ki.dwFlags = (up ? KEYEVENTF_KEYUP : 0) | (IsExtendedKey(vk) ? KEYEVENTF_EXTENDEDKEY : 0);
    return in;
}

// With KEYEVENTF_UNICODE the scan field carries the UTF-16 unit and wVk must stay 0. A character
// outside the basic plane is two units, so TypeText sends it as two such keys.
INPUT UnicodeKey(wchar_t ch, bool up) {
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wScan = ch;
    in.ki.dwFlags = KEYEVENTF_UNICODE | (up ? KEYEVENTF_KEYUP : 0);
    return in;
}

void AddChord(std::vector<INPUT>& inputs, WORD vk, unsigned modifiers) {
    // The order follows the bits of Modifiers: index 0 is kShift (1), 1 is kCtrl (2), 2 is kAlt
    // (4). Releases run in reverse, so kCtrl | kAlt (6) gives Ctrl down, Alt down, key down, key
    // up, Alt up, Ctrl up, and no modifier stays pressed.
    const WORD mods[] = {VK_SHIFT, VK_CONTROL, VK_MENU};
    for (int i = 0; i < 3; ++i)
        if (modifiers & (1u << i))
            inputs.push_back(Key(mods[i], false));
    inputs.push_back(Key(vk, false));
    inputs.push_back(Key(vk, true));
    for (int i = 2; i >= 0; --i)
        if (modifiers & (1u << i))
            inputs.push_back(Key(mods[i], true));
}

bool SendInputs(std::vector<INPUT>& inputs) {
    // One call for the whole list keeps other keyboard or mouse input from getting in between its
    // events. An empty list counts as success, since 0 sent equals 0 asked for.
    const UINT sent = SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    if (sent == inputs.size())
        return true;
    ADD_FAILURE() << "SendInput sent " << sent << " of " << inputs.size() << " events (error "
                  << GetLastError() << ")";
    return false;
}

} // namespace

bool PressKey(HWND hwnd, WORD vk, unsigned modifiers) {
    if (!BringToFront(hwnd))
        return false;
    std::vector<INPUT> inputs;
    AddChord(inputs, vk, modifiers);
    return SendInputs(inputs);
}

bool TypeText(HWND hwnd, const std::wstring& text) {
    if (!BringToFront(hwnd))
        return false;
    std::vector<INPUT> inputs;
    for (wchar_t ch : text) {
        // The low byte is the virtual key, the high byte the modifiers it needs, and -1 means that
        // the layout lacks the character. On a US layout 'a' gives 0x0041 and is typed as key
        // 0x41; 'A' gives 0x0141, needs Shift and goes as Unicode. For -1, ~0u differs from kNone
        // and leads to the same branch.
        const SHORT scan = VkKeyScanW(ch);
        const unsigned shiftState = scan == -1 ? ~0u : static_cast<unsigned>(scan >> 8) & 0xFF;
        if (shiftState == kNone) {
            AddChord(inputs, static_cast<WORD>(scan & 0xFF), kNone);
        } else {
            // Not on the layout, or needs a modifier: the character itself. Wine takes the
            // modifiers' state from the X server when a window gains focus, and the X server
            // never saw a Shift sent here, so under load a Shift just sent was dropped.
            inputs.push_back(UnicodeKey(ch, false));
            inputs.push_back(UnicodeKey(ch, true));
        }
    }
    return SendInputs(inputs);
}

// ---- reading ----------------------------------------------------------------------------

bool SetEditText(HWND hwnd, const std::wstring& text) {
    DWORD_PTR ok = 0;
    // True needs both an answer and the control's own acceptance. The system copies the text into
    // the other process for this message, so a local pointer will do.
    return Send(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()), &ok) && ok;
}

std::wstring GetText(HWND hwnd) {
    DWORD_PTR length = 0;
    if (!Send(hwnd, WM_GETTEXTLENGTH, 0, 0, &length))
        return {};
    // One more than the length, for the terminator that WM_GETTEXT writes and counts in its buffer
    // size but not in its result.
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    if (!Send(hwnd, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), &copied))
        return {};
    // The text can change between the two messages; taking the smaller number drops the terminator
    // and any unused rest of the buffer.
    text.resize(std::min<size_t>(copied, length));
    return text;
}

bool WaitForText(HWND hwnd, const std::wstring& expected, DWORD timeoutMs) {
    // Keeps what the latest poll read, so that the failure can show it beside the expected text.
    std::wstring last;
    if (WaitUntil([&] { return (last = GetText(hwnd)) == expected; }, timeoutMs))
        return true;
    ADD_FAILURE() << Describe(hwnd) << " shows \"" << Utf8(last) << "\", not \"" << Utf8(expected)
                  << "\", after " << timeoutMs << " ms";
    return false;
}

std::vector<std::wstring> ListLines(HWND list) {
    std::vector<std::wstring> lines;
    DWORD_PTR count = 0;
    if (!list || !Send(list, LB_GETCOUNT, 0, 0, &count))
        return lines;
    // A window that is no list box may answer LB_ERR, which becomes -1 as an int, so the loop does
    // not run. If a later message fails, the lines read so far are returned.
    for (int i = 0; i < static_cast<int>(count); ++i) {
        DWORD_PTR length = 0;
        if (!Send(list, LB_GETTEXTLEN, i, 0, &length))
            return lines;
        // LB_GETTEXT takes no buffer size, so the buffer must fit the length just asked for plus
        // the terminator.
        std::wstring line(length + 1, L'\0');
        DWORD_PTR copied = 0;
        if (!Send(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(line.data()), &copied))
            return lines;
        line.resize(std::min<size_t>(copied, length));
        lines.push_back(line);
    }
    return lines;
}

int ListSelection(HWND list) {
    // Preset so that a failed send reads as no selection; Send then records the failure.
    DWORD_PTR sel = static_cast<DWORD_PTR>(LB_ERR);
    Send(list, LB_GETCURSEL, 0, 0, &sel);
    return static_cast<int>(sel);
}

std::vector<Control> Controls(HWND dlg) {
    std::vector<Control> controls;
    for (HWND c = GetWindow(dlg, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        controls.push_back({c, GetDlgCtrlID(c), ClassName(c), GetText(c),
                            GetWindowLongW(c, GWL_STYLE), IsVisible(c), IsEnabled(c)});
    return controls;
}

std::wstring MessageBoxText(HWND box) {
    HWND text = Child(box, 0xFFFF);
    if (!text) {
        ADD_FAILURE() << Describe(box) << " has no message text (static 0xFFFF)";
        return {};
    }
    return GetText(text);
}

std::vector<Control> MessageBoxButtons(HWND box) {
    std::vector<Control> buttons;
    for (const Control& c : Controls(box))
        if (c.visible && _wcsicmp(c.className.c_str(), L"Button") == 0)
            buttons.push_back(c);
    return buttons;
}

HWND OpenSystemMenu(HWND hwnd) {
    if (!PressKey(hwnd, VK_SPACE, kAlt))
        return nullptr;
    const DWORD pid = PidOf(hwnd);
    HWND popup = nullptr;
    WaitUntil([&] {
        // Finds the first menu window of any process, so the process id decides whether it is the
        // awaited one.
        popup = FindWindowW(L"#32768", nullptr);
        return popup && IsWindowVisible(popup) && PidOf(popup) == pid;
    });
    // Tested again because, after a timeout, popup may still hold another program's menu or a
    // hidden one.
    if (popup && IsWindowVisible(popup) && PidOf(popup) == pid)
        return popup;
    ADD_FAILURE() << "Alt+Space opened no system menu on " << Describe(hwnd);
    return nullptr;
}

std::wstring FileFromEnvironmentOrBeside(const wchar_t* variable, const wchar_t* file) {
    // Taken as it stands; whether the file exists shows only when the caller uses it.
    if (const wchar_t* env = _wgetenv(variable))
        return env;
    wchar_t self[MAX_PATH] = L"";
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    const std::wstring path = self;
    // Keeps the folder with its separator: for C:\t\test.exe the last one is at 4, so five
    // characters stay. Without a separator, npos + 1 wraps to 0 and the bare file name is left.
    return path.substr(0, path.find_last_of(L"\\/") + 1) + file;
}

} // namespace e2e
