// Seeded random use of the real program: a long run of user actions in random order, each
// checked against a model of the colour table and of every file in the program's folder.
// TINTORA_SEED picks the run (unset: a new one each time), TINTORA_ACTIONS its length; every
// failure names the seed, and the log of actions is printed, so the same seed replays the run.

#include "ExpectedText.h"
#include "ScratchDir.h"
#include "SmallDisk.h"
#include "TintoraSteps.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace e2e;
using namespace steps;

namespace {

constexpr size_t kTableSize = 50;
constexpr WPARAM kAboutCommand = 0x10;
const wchar_t kAboutCaption[] = L"Info \u00fcber Tintora";
constexpr unsigned long kDefaultActions = 100;

// The number in the environment variable, the fallback when it is unset; a failure when it
// is not a number.
unsigned long EnvNumber(const char* name, unsigned long fallback) {
    const char* value = std::getenv(name);
    if (!value || !*value)
        return fallback;
    char* end = nullptr;
    const unsigned long n = std::strtoul(value, &end, 0);
    if (*end != '\0')
        ADD_FAILURE() << name << "=" << value << " is not a number";
    return n;
}

// A seed of its own for every run that is not told one, so each run tries something new.
uint32_t FreshSeed() {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return std::random_device{}() ^ static_cast<uint32_t>(now.QuadPart) ^ GetCurrentProcessId();
}

// mt19937's output is fixed by the language, and modulo keeps the choices the same with
// every standard library, so a seed means the same run everywhere.
class Dice {
public:
    explicit Dice(uint32_t seed) : m_gen(seed) {}
    int Below(size_t n) { return static_cast<int>(m_gen() % static_cast<uint32_t>(n)); }
    bool Percent(int p) { return Below(100) < p; }
    template <class T> T Pick(std::initializer_list<T> choices) {
        return *(choices.begin() + Below(choices.size()));
    }

private:
    std::mt19937 m_gen;
};

// ---- the model ----------------------------------------------------------------------------

struct Entry {
    std::string name; // in the code page, as the program keeps it
    uint16_t code;
};

// Computed here rather than by the program's core, so a wrong core shows up.
uint16_t CodeOf(Rgb c) {
    return static_cast<uint16_t>((c.r * 31 / 255) << 11 | (c.g * 63 / 255) << 5 | (c.b * 31 / 255));
}

// Colour names are narrow strings in the system's code page: the program reads the name
// field through the ANSI API, which turns what the code page cannot hold into a look-alike or
// '?' just as WideCharToMultiByte does. These are the bytes the list and the header get.
std::string InCodePage(const std::wstring& text) {
    if (text.empty())
        return {};
    const int n = WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()),
                                      nullptr, 0, nullptr, nullptr);
    std::string out(n, '\0');
    WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), out.data(), n,
                        nullptr, nullptr);
    return out;
}

// What a window shows of such bytes.
std::wstring FromCodePage(const std::string& bytes) {
    if (bytes.empty())
        return {};
    const int n =
        MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
    std::wstring out(n, L'\0');
    MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()), out.data(), n);
    return out;
}

// What the list shows of a name typed into the name field (the field itself shows it as typed).
std::wstring AsShown(const std::wstring& name) {
    return FromCodePage(InCodePage(name));
}

// A character from anywhere in Unicode that a person might put into a name: letters and signs
// of many scripts, CJK, private use, and characters beyond the BMP (two UTF-16 units). No
// controls, no lone surrogates, no noncharacters. File names leave out what Windows forbids in
// them and the private use area, where Wine keeps the Unix characters Windows forbids.
std::wstring AnyCharacter(Dice& dice, bool forFileName) {
    static const struct {
        uint32_t first, last;
    } blocks[] = {
        {0x00A0, 0x024F}, {0x0370, 0x03FF},   {0x0400, 0x04FF},   {0x0590, 0x06FF},
        {0x0900, 0x097F}, {0x0E00, 0x0E7F},   {0x1E00, 0x1EFF},   {0x2000, 0x2BFF},
        {0x3000, 0x30FF}, {0x4E00, 0x9FFF},   {0xAC00, 0xD7A3},   {0xE000, 0xF8FF},
        {0xFB00, 0xFFFD}, {0x10000, 0x1FAFF}, {0x20000, 0x2FA1F}, {0x30000, 0x10FFFD},
    };
    for (;;) {
        const auto& block = blocks[dice.Below(sizeof blocks / sizeof blocks[0])];
        const uint32_t c =
            block.first + static_cast<uint32_t>(dice.Below(block.last - block.first + 1));
        const bool nonCharacter = (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE;
        const bool forbiddenInFiles = c < 0x20 || wcschr(L"<>:\"/\\|?*", static_cast<wchar_t>(c)) ||
                                      (c >= 0xE000 && c <= 0xF8FF);
        if (nonCharacter || (forFileName && forbiddenInFiles))
            continue;
        if (c < 0x10000)
            return std::wstring(1, static_cast<wchar_t>(c));
        const uint32_t v = c - 0x10000;
        return {static_cast<wchar_t>(0xD800 + (v >> 10)),
                static_cast<wchar_t>(0xDC00 + (v & 0x3FF))};
    }
}

struct Table {
    std::vector<Entry> entries;

    std::vector<std::wstring> Lines() const {
        std::vector<std::wstring> lines;
        for (const Entry& e : entries)
            lines.push_back(FromCodePage(e.name) + L": 0x" + Widen(Hex4(e.code)));
        return lines;
    }
    std::string Header() const {
        std::string out;
        for (const Entry& e : entries)
            out += HeaderLine(e.name, e.code) + "\r\n";
        return out;
    }
    bool Full() const { return entries.size() >= kTableSize; }
};

struct FileState {
    std::string bytes;
    bool readOnly = false;
};

// ---- files, through the wide API and the long form, so any name and length works ---------

// The long form of an absolute path: no 260-character limit.
std::wstring Long(const std::wstring& path) {
    return L"\\\\?\\" + path;
}

bool ReadFileW(const std::wstring& path, std::string& bytes) {
    HANDLE h = CreateFileW(Long(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                           nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return false;
    bytes.clear();
    char buf[4096];
    DWORD got = 0;
    while (::ReadFile(h, buf, sizeof buf, &got, nullptr) && got)
        bytes.append(buf, got);
    CloseHandle(h);
    return true;
}

void WriteFileW(const std::wstring& path, const std::string& bytes) {
    HANDLE h = CreateFileW(Long(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE) << "cannot prepare " << Utf8(path);
    DWORD put = 0;
    ::WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &put, nullptr);
    CloseHandle(h);
    ASSERT_EQ(put, bytes.size());
}

// Fills the disk that holds path to the last byte with that file.
void FillDisk(const std::wstring& path) {
    HANDLE h = CreateFileW(Long(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE) << "cannot create " << Utf8(path);
    const std::string chunk(4096, 'f');
    DWORD put = 0;
    // The write that only partly fits fills the last block; the one after it fails.
    while (::WriteFile(h, chunk.data(), static_cast<DWORD>(chunk.size()), &put, nullptr) &&
           put == chunk.size()) {
    }
    CloseHandle(h);
}

// Everything in the folder and below it, files and folders alike, as paths relative to it.
std::set<std::wstring> FolderContents(const std::wstring& folder,
                                      const std::wstring& prefix = L"") {
    std::set<std::wstring> names;
    WIN32_FIND_DATAW found;
    HANDLE h = FindFirstFileW(Long(folder + L"\\*").c_str(), &found);
    if (h == INVALID_HANDLE_VALUE)
        return names;
    do {
        const std::wstring name = found.cFileName;
        if (name == L"." || name == L"..")
            continue;
        names.insert(prefix + name);
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            names.merge(FolderContents(folder + L"\\" + name, prefix + name + L"\\"));
    } while (FindNextFileW(h, &found));
    FindClose(h);
    return names;
}

// ---- the run ------------------------------------------------------------------------------

enum class Target {
    NewFile,
    Proposed,
    Existing,
    ReadOnly,
    Held,
    MissingFolder,
    UnicodeFolder,
    LongPath
};

// The causes of the error box, as the texts say them.
const wchar_t kSharingViolation[] = L"Freigabeverletzung";
const wchar_t kAccessDenied[] = L"verweigert";
const wchar_t kBadPath[] = L"ung\u00fcltigen Pfad";
const wchar_t kDiskFull[] = L"voll";

// The longest full path typed into the save dialog: a few past the old limit of 260. Wine's
// own save dialog (not the program) ends the process from about 267 typed characters on;
// Windows takes longer ones.
constexpr size_t kLongestPath = 262;

class RandomUse {
public:
    RandomUse(uint32_t seed, const std::wstring& folder, bool readOnlyWorks)
        : m_dice(seed), m_folder(folder), m_readOnlyWorks(readOnlyWorks) {}

    void Start() {
        m_app = std::make_unique<Tintora>(L"", m_folder);
        ASSERT_TRUE(m_app->MainDialog());
        m_table = {};
    }

    // One random action and the checks after it; false once anything failed.
    bool Step(int index) {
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
                action.run(*this);
                break;
            }
            roll -= action.weight;
        }
        m_log.push_back(m_current.str());
        if (!::testing::Test::HasFailure())
            CheckState();
        return !::testing::Test::HasFailure();
    }

    const std::vector<std::string>& Log() const { return m_log; }
    DWORD Pid() const { return m_app ? m_app->Pid() : 0; }
    const std::map<std::string, int>& Counts() const { return m_counts; }

private:
    void Count(const std::string& what) { ++m_counts[what]; }

    CancelWay RandomCancelWay() {
        return m_dice.Pick({CancelWay::Button, CancelWay::Escape, CancelWay::CloseBox});
    }

    // Enter goes to the focused control, so put the focus where a person would have it.
    void FocusAndEnter(HWND dialog, int id) {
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
    void CloseOkOnly(HWND window, bool hasCloseBox) {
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
    void Press(int id) {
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

    HWND NewDialog(const wchar_t* caption, std::vector<HWND> exclude = {}) {
        exclude.push_back(m_app->MainDialog());
        return WaitForDialog(m_app->Pid(), caption, kTimeoutMs, exclude);
    }

    Rgb RandomColor() {
        auto channel = [&] {
            // Ends and level edges are where a conversion goes wrong.
            if (m_dice.Percent(30))
                return m_dice.Pick({0, 1, 8, 9, 84, 85, 127, 128, 246, 247, 254, 255});
            return m_dice.Below(256);
        };
        return {channel(), channel(), channel()};
    }

    std::wstring RandomName() {
        static const std::wstring printable = [] {
            std::wstring s;
            for (wchar_t c = 0x20; c < 0x7F; ++c)
                s += c;
            return s;
        }();
        static const std::wstring european = L"\u00e4\u00f6\u00fc\u00c4\u00d6\u00dc\u00df\u20ac"
                                             L"\u201e\u201c\u201d\u2018\u2019\u2026\u2013\u2014"
                                             L"\u2022\u2122\u00a9\u00ae\u00b0\u00b1\u00b5\u00a7"
                                             L"\u00e9\u00e8\u00e7\u00f1\u00ff\u0160\u0161\u017d"
                                             L"\u0152\u0153\u00bf\u00a1\u00ab\u00bb\u00a0";
        static const std::vector<std::wstring> formats = {
            L"%",      L"%s",  L"%n",      L"%s%n",   L"100%",
            L"%d%x%p", L"%%",  L"%.4X",    L"%-999s", L"%s%s%s%s%s%s%s%s%s%s",
            L"%ls",    L"%*d", L"%1$s",    L"{0}",    L"\\n",
            L"\"",     L"'",   L"#define", L"0x"};
        auto randomChars = [&](size_t n) {
            std::wstring s;
            for (size_t i = 0; i < n; ++i) {
                const int kind = m_dice.Below(10);
                if (kind < 5)
                    s += printable[m_dice.Below(printable.size())];
                else if (kind < 7)
                    s += european[m_dice.Below(european.size())];
                else if (kind < 9)
                    s += AnyCharacter(m_dice, false);
                else
                    s += formats[m_dice.Below(formats.size())];
            }
            return s;
        };
        switch (m_dice.Below(10)) {
        case 0:
            return L"";
        case 1:
            return std::wstring(1 + m_dice.Below(5), L' ') + randomChars(1 + m_dice.Below(4)) +
                   std::wstring(m_dice.Below(4), L' ');
        case 2:
            return std::wstring(1 + m_dice.Below(8), L' ');
        case 3:
            return formats[m_dice.Below(formats.size())] + formats[m_dice.Below(formats.size())];
        case 4: {
            std::wstring s = randomChars(100 + m_dice.Below(300));
            return s.substr(0, 400);
        }
        default:
            return randomChars(1 + m_dice.Below(24));
        }
    }

    // ---- Add Color -----------------------------------------------------------------------

    void AddColor() {
        Count("add color");
        m_current << "Add Color";
        Press(IDC_ADDCOLOR);
        if (m_table.Full()) {
            HWND box = NewDialog(kMainCaption);
            if (!box)
                return;
            Count("add color on a full table");
            m_current << ": table full, information box";
            EXPECT_NE(MessageBoxText(box).find(L"50"), std::wstring::npos)
                << Utf8(MessageBoxText(box));
            EXPECT_EQ(Owner(box), m_app->MainDialog());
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
        const Rgb rgb = RandomColor();
        m_current << ", rgb(" << rgb.r << "," << rgb.g << "," << rgb.b << ")";
        EnterRgb(colorDialog, rgb);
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

        const std::wstring name = RandomName();
        m_current << ", name \"" << Utf8(name) << "\" (" << name.size() << " chars)";
        if (AsShown(name) != name)
            Count("name beyond the code page");
        const bool typed = !name.empty() && name.size() <= 40 && m_dice.Percent(60);
        if (typed) {
            m_current << " typed";
            FocusControl(nameDialog, IDC_NAMEEDIT);
            WaitUntil([&] { return FocusedControl(m_app->Pid()) == edit; });
            TypeText(edit, name);
        } else if (!name.empty()) {
            SetEditText(edit, name);
        }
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
        m_table.entries.push_back({InCodePage(name), CodeOf(rgb)});
        EXPECT_TRUE(WaitUntil([&] { return ListLines(*m_app).size() == m_table.entries.size(); }))
            << "the list did not grow";
    }

    struct Added {
        Rgb rgb;
        std::wstring name;
    };

    // A random colour under a random name, with OK in both dialogs, to the program and to its
    // model; nothing when a dialog did not come.
    std::optional<Added> AddQuickly(const AppProcess& app, Table& table) {
        HWND colorDialog = OpenColorDialog(app);
        if (!colorDialog)
            return std::nullopt;
        const Rgb rgb = RandomColor();
        EnterRgb(colorDialog, rgb);
        HWND nameDialog = ConfirmColor(app, colorDialog);
        if (!nameDialog)
            return std::nullopt;
        const std::wstring name = RandomName();
        if (!name.empty())
            SetEditText(Child(nameDialog, IDC_NAMEEDIT), name);
        WaitForText(Child(nameDialog, IDC_NAMEEDIT), name);
        Click(nameDialog, IDOK);
        WaitUntilGone(nameDialog);
        table.entries.push_back({InCodePage(name), CodeOf(rgb)});
        return Added{rgb, name};
    }

    // Adds entries the quick way until the table is full, so the full table gets used.
    void FillTable() {
        Count("fill table");
        const size_t before = m_table.entries.size();
        while (!m_table.Full() && !::testing::Test::HasFailure()) {
            const std::optional<Added> added = AddQuickly(*m_app, m_table);
            if (!added)
                return;
            const Rgb rgb = added->rgb;
            m_current.str("");
            m_current << "fill table: " << before << " -> " << m_table.entries.size()
                      << ", last rgb(" << rgb.r << "," << rgb.g << "," << rgb.b << ") name \""
                      << Utf8(added->name) << "\"";
            EXPECT_TRUE(
                WaitUntil([&] { return ListLines(*m_app).size() == m_table.entries.size(); }));
        }
        if (m_table.entries.size() == before)
            m_current << "fill table: already full";
    }

    // ---- Save ----------------------------------------------------------------------------

    std::wstring Path(const std::wstring& name) const { return m_folder + L"\\" + name; }

    std::wstring FreshName() {
        const std::wstring n = std::to_wstring(++m_fileNumber);
        switch (m_dice.Below(8)) {
        case 0:
            return L"palette" + n; // no extension: none may be added
        case 1:
            return L"my colours " + n + L".h";
        case 6:
            return L"100% %1 %s %n " + n + L".h"; // the error box puts the name in for %1
        case 2:
            return L"Farb\u00e4nderung " + n + L".h";
        case 3:
            return L"c" + n + L".txt";
        case 4: {
            std::wstring name;
            for (int i = 1 + m_dice.Below(12); i > 0; --i)
                name += AnyCharacter(m_dice, true);
            return name + L" " + n + L".h";
        }
        default:
            return L"colors" + n + L".h";
        }
    }

    // A folder (made here) whose name the code page cannot hold, beside the folder of its
    // look-alike name, where the ANSI file calls would have put the file.
    std::wstring UnicodeFolder() {
        std::wstring folder = m_dice.Pick<const wchar_t*>(
            {L"\u0141\u00f3d\u017a", L"\u6771\u4eac", L"\u0395\u03bb\u03bb\u03ac\u03b4\u03b1",
             L"\u041c\u043e\u0441\u043a\u0432\u0430", L""});
        if (folder.empty())
            for (int i = 1 + m_dice.Below(8); i > 0; --i)
                folder += AnyCharacter(m_dice, true);
        MakeFolder(folder);
        const std::wstring lookAlike = AsShown(folder);
        if (lookAlike != folder && lookAlike.find(L'?') == std::wstring::npos)
            MakeFolder(lookAlike);
        return folder;
    }

    // A file in a folder (made here) so that the full path has between 250 and kLongestPath
    // characters, with no part of it longer than a file system allows.
    std::wstring LongPathName() {
        const size_t length = 250 + m_dice.Below(kLongestPath - 250 + 1);
        const std::wstring n = std::to_wstring(++m_fileNumber);
        const size_t rest = length - m_folder.size() - 1; // below the program's folder
        const size_t folderLength = rest / 2;
        std::wstring folder = L"long folder " + n + L" ";
        folder.resize(folderLength, L'f');
        std::wstring file = L"long file " + n + L" ";
        file.resize(rest - folderLength - 1 - 2, L'x');
        MakeFolder(folder);
        return folder + L"\\" + file + L".h";
    }

    void MakeFolder(const std::wstring& name) {
        if (m_folders.count(name))
            return;
        EXPECT_TRUE(CreateDirectoryW(Long(Path(name)).c_str(), nullptr))
            << "cannot make " << Utf8(name);
        m_folders.insert(name);
    }

    // An existing file with the given attribute, reused or made with some old bytes. Not one
    // of 260 characters or more: for those, Wine's save dialog shows "File already exists."
    // with only OK instead of the replace question.
    std::wstring ExistingName(bool readOnly) {
        std::vector<std::wstring> candidates;
        for (const auto& [name, state] : m_files)
            if (state.readOnly == readOnly && Path(name).size() < MAX_PATH)
                candidates.push_back(name);
        if (!candidates.empty() && m_dice.Percent(60))
            return candidates[m_dice.Below(candidates.size())];
        const std::wstring name =
            (readOnly ? L"locked" : L"old") + std::to_wstring(++m_fileNumber) + L".h";
        const std::string old = "old bytes " + std::to_string(m_fileNumber) + "\r\n";
        WriteFileW(Path(name), old);
        if (readOnly)
            SetReadOnly(Utf8(Path(name)), true);
        m_files[name] = {old, readOnly};
        return name;
    }

    void Save(Target target) {
        std::wstring name;
        bool typeFullPath = m_dice.Percent(50);
        std::vector<const wchar_t*> causes; // of the error box; none when the save works
        HANDLE held = INVALID_HANDLE_VALUE;
        switch (target) {
        case Target::NewFile:
            Count("save new file");
            name = FreshName();
            break;
        case Target::Proposed:
            Count("save proposed colors.h");
            name = L"colors.h";
            break;
        case Target::Existing:
            Count("save over existing file");
            name = ExistingName(false);
            break;
        case Target::ReadOnly:
            if (!m_readOnlyWorks) {
                m_current << "Save to a read-only file skipped: this user writes read-only files";
                Count("save read-only (skipped)");
                return;
            }
            Count("save read-only file");
            name = ExistingName(true);
            causes = {kAccessDenied};
            break;
        case Target::Held: {
            Count("save file held open");
            const bool readOnly = m_readOnlyWorks && m_dice.Percent(20);
            name = ExistingName(readOnly);
            held = CreateFileW(Long(Path(name)).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
            ASSERT_NE(held, INVALID_HANDLE_VALUE) << "cannot hold " << Utf8(name);
            causes = {kSharingViolation};
            if (readOnly)
                causes.push_back(kAccessDenied);
            break;
        }
        case Target::MissingFolder:
            Count("save into missing folder");
            name = L"missing" + std::to_wstring(++m_fileNumber) + L"\\colors.h";
            typeFullPath = true;
            causes = {kBadPath};
            break;
        case Target::UnicodeFolder:
            Count("save into a folder beyond the code page");
            name = UnicodeFolder() + L"\\" + FreshName();
            break;
        case Target::LongPath:
            Count("save to a long path");
            name = LongPathName();
            typeFullPath = true;
            break;
        }
        const bool exists = m_files.count(name) != 0;
        // A name alone, or the name proposed, lands in the folder the dialog shows.
        const bool proposed = target == Target::Proposed && m_dialogInFolder;
        typeFullPath = typeFullPath || !m_dialogInFolder;
        m_current << "Save to \"" << Utf8(name) << "\"" << (exists ? " (exists)" : "")
                  << (proposed       ? " as proposed"
                      : typeFullPath ? " by full path"
                                     : " by name")
                  << " (" << Path(name).size() << " chars)";
        const std::wstring typed = proposed ? std::wstring() : typeFullPath ? Path(name) : name;
        if (SaveFlow(Path(name), typed, exists, causes))
            m_files[name] = {m_table.Header(), false};
        if (held != INVALID_HANDLE_VALUE)
            CloseHandle(held);
    }

    // The file dialog opens where the program's last confirmed one was, also after a restart
    // (the system keeps that folder per program) and falls back to other folders when that one
    // is gone. Where it opens is not sure, the next saves type full paths.
    void DialogReturned(const std::wstring& path) {
        m_dialogInFolder = path.substr(0, path.find_last_of(L'\\')) == m_folder;
    }

    // Save through the file dialog to path, typed as given (empty: the name proposed). True
    // when it saved; with causes, the error box must name path and one of them.
    bool SaveFlow(const std::wstring& path, const std::wstring& typed, bool exists,
                  const std::vector<const wchar_t*>& causes) {
        Press(IDC_SAVE);
        HWND fileDialog = NewDialog(nullptr);
        if (!fileDialog)
            return false;
        EXPECT_EQ(GetText(Child(fileDialog, kFileNameEdit)), L"colors.h");
        if (!typed.empty())
            SetEditText(Child(fileDialog, kFileNameEdit), typed);
        if (m_dice.Percent(40)) {
            m_current << ", Enter";
            FocusAndEnter(fileDialog, kFileNameEdit);
        } else {
            Click(fileDialog, IDOK);
        }
        if (exists) {
            HWND question = NewDialog(nullptr, {fileDialog});
            if (!question)
                return false;
            // The system's question, in the system's language: Yes and No.
            std::vector<int> buttons;
            for (const Control& button : MessageBoxButtons(question))
                buttons.push_back(button.id);
            EXPECT_EQ(buttons, (std::vector<int>{IDYES, IDNO})) << Utf8(MessageBoxText(question));
            switch (m_dice.Below(4)) {
            case 0:
                m_current << ", replace? Enter (yes)";
                PressKey(question, VK_RETURN);
                break;
            case 1: {
                m_current << ", replace? no";
                m_dialogInFolder = false;
                Click(question, IDNO);
                WaitUntilGone(question);
                const CancelWay way = RandomCancelWay();
                m_current << ", file dialog cancelled by " << Describe(way);
                Cancel(fileDialog, way);
                return false;
            }
            default:
                m_current << ", replace? yes";
                Click(question, IDYES);
                break;
            }
            WaitUntilGone(question);
        }
        DialogReturned(path);
        if (!causes.empty()) {
            HWND box = NewDialog(kMainCaption);
            if (!box)
                return false;
            const std::wstring text = MessageBoxText(box);
            m_current << ", error box";
            EXPECT_NE(text.find(path), std::wstring::npos)
                << "the error does not name " << Utf8(path) << ": " << Utf8(text);
            bool named = false;
            for (const wchar_t* cause : causes)
                named = named || text.find(cause) != std::wstring::npos;
            EXPECT_TRUE(named) << "the error does not say \"" << Utf8(causes[0])
                               << "\": " << Utf8(text);
            EXPECT_EQ(Owner(box), m_app->MainDialog());
            CloseOkOnly(box, false);
            WaitUntilGone(fileDialog);
            return false;
        }
        WaitUntilGone(fileDialog);
        // The list answers only once the command has returned, so the file is complete.
        ListLines(*m_app);
        m_current << ", saved " << m_table.entries.size() << " entries";
        return true;
    }

    // Save over a file on a disk with no byte left: the error box, and the old file as it was
    // with nothing beside it. Only an empty table fits, and replaces the file.
    void SaveOnAFullDisk() {
        if (m_smallDisk.Folder().empty()) {
            m_current << "Save on a full disk skipped: no small disk (TINTORA_SMALL_DISK)";
            Count("save on a full disk (skipped)");
            return;
        }
        Count("save on a full disk");
        // A new folder each time: the last one may still be the program's current folder,
        // which cannot be removed.
        const std::wstring folder = Widen(m_smallDisk.Folder()) + L"\\random-use-" +
                                    std::to_wstring(GetCurrentProcessId()) + L"-" +
                                    std::to_wstring(++m_fileNumber);
        ASSERT_TRUE(CreateDirectoryW(Long(folder).c_str(), nullptr))
            << "cannot make " << Utf8(folder);
        const std::wstring path = folder + L"\\old.h";
        const std::string old = "old bytes on a small disk\r\n";
        WriteFileW(path, old);
        FillDisk(folder + L"\\filler");
        const std::string header = m_table.Header();
        m_current << "Save over " << Utf8(path) << " on a full disk, " << m_table.entries.size()
                  << " entries";
        const bool saved = SaveFlow(path, path, true,
                                    header.empty() ? std::vector<const wchar_t*>{}
                                                   : std::vector<const wchar_t*>{kDiskFull});
        std::string bytes;
        EXPECT_TRUE(ReadFileW(path, bytes)) << "cannot read " << Utf8(path);
        EXPECT_EQ(bytes, saved ? header : old) << "in " << Utf8(path);
        EXPECT_EQ(FolderContents(folder), (std::set<std::wstring>{L"old.h", L"filler"}))
            << "a file was left";
        RemoveFolder(Utf8(folder));
    }

    // A second Tintora in the same folder at the same time: its own list, its own file; the
    // first one's list stays as it was.
    void SecondInstance() {
        Count("second instance");
        Tintora second(L"", m_folder);
        if (!second.MainDialog())
            return;
        Table table;
        const int colors = 1 + m_dice.Below(3);
        m_current << "second instance: " << colors << " colours";
        for (int i = 0; i < colors && !::testing::Test::HasFailure(); ++i) {
            if (!AddQuickly(second, table))
                return;
        }
        EXPECT_EQ(ListLines(second), table.Lines());
        EXPECT_EQ(ListLines(*m_app), m_table.Lines()) << "the first program's list changed";
        const std::wstring name = FreshName();
        m_current << ", saved to \"" << Utf8(name) << "\"";
        SaveTo(second, Path(name));
        m_files[name] = {table.Header(), false};
        Click(second.MainDialog(), IDOK);
        EXPECT_TRUE(second.WaitForExit());
    }

    void CancelSave() {
        Count("save cancelled");
        m_current << "Save";
        Press(IDC_SAVE);
        HWND fileDialog = NewDialog(nullptr);
        if (!fileDialog)
            return;
        if (m_dice.Percent(50)) {
            const std::wstring typed = Path(FreshName());
            m_current << " typing \"" << Utf8(typed) << "\"";
            SetEditText(Child(fileDialog, kFileNameEdit), typed);
        }
        const CancelWay way = RandomCancelWay();
        m_current << ", cancelled by " << Describe(way);
        Cancel(fileDialog, way);
    }

    // ---- about box, keys, restart --------------------------------------------------------

    void About() {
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
    void Keys() {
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
    void Restart() {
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

    // ---- checks after every action -------------------------------------------------------

    void CheckState() {
        ASSERT_TRUE(m_app->IsRunning())
            << "the program ended (exit code " << m_app->ExitCode() << ")";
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
        for (const auto& [name, state] : m_files) {
            std::string bytes;
            EXPECT_TRUE(ReadFileW(Path(name), bytes)) << "cannot read " << Utf8(name);
            EXPECT_EQ(bytes, state.bytes) << "in " << Utf8(name);
        }
    }

    Dice m_dice;
    std::wstring m_folder;
    bool m_readOnlyWorks;
    std::unique_ptr<AppProcess> m_app;
    Table m_table;
    SmallDisk m_smallDisk;
    bool m_dialogInFolder = true; // the file dialog opens in m_folder, the program's own folder
    std::map<std::wstring, FileState> m_files; // by path below m_folder
    std::set<std::wstring> m_folders;          // made by the test, below m_folder
    int m_fileNumber = 0;
    std::ostringstream m_current;
    std::vector<std::string> m_log;
    std::map<std::string, int> m_counts;
};

TEST(RandomUse, EveryActionLeavesTheListAndTheFilesAsTheModelSays) {
    const auto seed = static_cast<uint32_t>(EnvNumber("TINTORA_SEED", FreshSeed()));
    const int actions = static_cast<int>(EnvNumber("TINTORA_ACTIONS", kDefaultActions));
    std::cout << "TINTORA_SEED=" << seed << " TINTORA_ACTIONS=" << actions << " (code page "
              << GetACP() << ")" << std::endl;
    SCOPED_TRACE(testing::Message() << "replay with TINTORA_SEED=" << seed);

    ScratchDir dir;
    const bool readOnlyWorks = !ReadOnlyIsIgnored();
    RandomUse run(seed, Widen(dir.Path()), readOnlyWorks);
    run.Start();
    ASSERT_FALSE(HasFailure());

    const auto start = std::chrono::steady_clock::now();
    int done = 0;
    while (done < actions && run.Step(done + 1))
        ++done;
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::ostringstream summary;
    summary << (HasFailure() ? "FAILED in action #" + std::to_string(done + 1)
                             : std::string("passed"))
            << ": seed " << seed << ", " << done << " of " << actions << " actions passed in "
            << static_cast<int>(seconds) << " s"
            << (readOnlyWorks ? "" : ", read-only cases skipped") << "\n";
    for (const auto& [what, n] : run.Counts())
        summary << "  " << what << ": " << n << "\n";
    std::cout << summary.str();
    if (HasFailure()) {
        Screenshot("random-use-failure", run.Pid());
        std::cout << "action log (replay with TINTORA_SEED=" << seed
                  << " TINTORA_ACTIONS=" << actions << "):\n";
        for (const std::string& line : run.Log())
            std::cout << "  " << line << "\n";
    }
}

} // namespace
