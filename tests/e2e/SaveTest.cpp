#include "LookAlikePaths.h"
#include "ScratchDir.h"
#include "SmallDisk.h"
#include "TintoraSteps.h"

#include <gtest/gtest.h>

using namespace e2e;
using namespace steps;

namespace {

constexpr int kFilterCombo = 0x470;

const char kRedNavy[] = "#define RED  0xF800\r\n#define NAVY  0x000F\r\n";

class SaveTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(app.MainDialog());
        AddColor(app, {255, 0, 0}, L"RED");
        AddColor(app, {0, 0, 128}, L"NAVY");
    }

    ScratchDir dir;
    Tintora app{L"", Widen(dir.Path())};
};

TEST_F(SaveTest, ProposesColorsHInTheSaveVariantAndCancelWritesNothing) {
    const std::string old = dir.File("colors.h");
    WriteBytes(old, "old bytes");
    HWND fileDialog = OpenSaveDialog(app);
    ASSERT_TRUE(fileDialog);
    EXPECT_NE(Caption(fileDialog).find(L"Save"), std::wstring::npos) << Utf8(Caption(fileDialog));
    EXPECT_EQ(GetText(Child(fileDialog, kFileNameEdit)), L"colors.h");
    EXPECT_EQ(GetText(Child(fileDialog, kFilterCombo)), L"Header Files (*.h)");
    EXPECT_EQ(Owner(fileDialog), app.MainDialog());
    EXPECT_FALSE(IsEnabled(app.MainDialog()));
    Screenshot("save-dialog", app.Pid());
    Click(fileDialog, IDCANCEL);
    WaitUntilGone(fileDialog);
    EXPECT_EQ(ReadBytes(old), "old bytes");
}

TEST_F(SaveTest, WritesTheTableByteForByteAndKeepsIt) {
    const std::string path = dir.File("colors.h");
    SaveTo(app, Widen(path));
    EXPECT_EQ(ReadBytes(path), kRedNavy);

    const std::string again = dir.File("again.h");
    SaveTo(app, Widen(again));
    EXPECT_EQ(ReadBytes(again), kRedNavy);

    AddColor(app, {128, 0, 0}, L"dark red");
    const std::string third = dir.File("third.h");
    SaveTo(app, Widen(third));
    EXPECT_EQ(ReadBytes(third), std::string(kRedNavy) + "#define dark red  0x7800\r\n");
    EXPECT_EQ(ListLines(app),
              (std::vector<std::wstring>{L"RED: 0xF800", L"NAVY: 0x000F", L"dark red: 0x7800"}));
}

TEST_F(SaveTest, ProposedNameGoesToTheFolderShownAndNoExtensionIsAdded) {
    HWND fileDialog = OpenSaveDialog(app);
    ASSERT_TRUE(fileDialog);
    // The folder shown first is the current one, where the program was started.
    Click(fileDialog, IDOK);
    WaitUntilGone(fileDialog);
    ListLines(app);
    EXPECT_EQ(ReadBytes(dir.File("colors.h")), kRedNavy);

    SaveTo(app, Widen(dir.File("palette")));
    EXPECT_EQ(ReadBytes(dir.File("palette")), kRedNavy);
    EXPECT_FALSE(FileExists(dir.File("palette.h")));
}

TEST_F(SaveTest, AnExistingFileIsReplacedOnlyAfterYes) {
    const std::string path = dir.File("colors.h");
    for (int answer : {IDNO, IDYES}) {
        WriteBytes(path, "old bytes");
        HWND fileDialog = OpenSaveDialog(app);
        ASSERT_TRUE(fileDialog);
        EnterFileName(fileDialog, Widen(path));
        HWND question =
            WaitForDialog(app.Pid(), nullptr, kTimeoutMs, {app.MainDialog(), fileDialog});
        ASSERT_TRUE(question);
        EXPECT_NE(MessageBoxText(question).find(L"exists"), std::wstring::npos)
            << Utf8(MessageBoxText(question));
        Click(question, answer);
        WaitUntilGone(question);
        if (answer == IDNO) {
            Click(fileDialog, IDCANCEL);
            WaitUntilGone(fileDialog);
            ListLines(app);
            EXPECT_EQ(ReadBytes(path), "old bytes");
        } else {
            WaitUntilGone(fileDialog);
            ListLines(app);
            EXPECT_EQ(ReadBytes(path), kRedNavy);
        }
    }
}

// Saves over an existing file; the save variant asks first and gets yes.
void SaveOverAnsweringYes(const AppProcess& app, const std::string& path) {
    HWND fileDialog = OpenSaveDialog(app);
    ASSERT_TRUE(fileDialog);
    EnterFileName(fileDialog, Widen(path));
    HWND question = WaitForDialog(app.Pid(), nullptr, kTimeoutMs, {app.MainDialog(), fileDialog});
    ASSERT_TRUE(question);
    Click(question, IDYES);
}

// An error leaves the file and the program as they were; the next Save works.
void ExpectErrorBoxNaming(const AppProcess& app, const std::string& path, const wchar_t* cause,
                          const char* screenshot) {
    HWND box = WaitForDialog(app.Pid(), kMainCaption, kTimeoutMs, {app.MainDialog()});
    ASSERT_TRUE(box);
    EXPECT_NE(MessageBoxText(box).find(Widen(path)), std::wstring::npos)
        << Utf8(MessageBoxText(box));
    EXPECT_NE(MessageBoxText(box).find(cause), std::wstring::npos) << Utf8(MessageBoxText(box));
    EXPECT_EQ(Owner(box), app.MainDialog());
    if (screenshot)
        Screenshot(screenshot, app.Pid());
    Click(box, IDOK);
    WaitUntilGone(box);
}

// A file the save cannot replace: how it is kept from the program, and the cause the box names.
struct SaveErrorCase {
    const char* name;
    const char* file;
    bool readOnly; // else held open by this process without sharing
    const wchar_t* cause;
    const char* screenshot;
};

const SaveErrorCase kSaveErrors[] = {
    {"AReadOnlyFile", "locked.h", true, L"verweigert", nullptr},
    {"AFileHeldOpenElsewhere", "held.h", false, L"Freigabeverletzung", "error-box"},
};

class SaveError : public SaveTest, public testing::WithParamInterface<SaveErrorCase> {};

TEST_P(SaveError, GivesTheErrorBoxAndTheFileStaysAsItWas) {
    const SaveErrorCase& c = GetParam();
    if (c.readOnly && ReadOnlyIsIgnored())
        GTEST_SKIP() << "this user may write read-only files; run the tests unprivileged";
    const std::string path = dir.File(c.file);
    WriteBytes(path, "old bytes");
    HANDLE held = INVALID_HANDLE_VALUE;
    if (c.readOnly) {
        SetReadOnly(path, true);
    } else {
        held = CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(held, INVALID_HANDLE_VALUE);
    }
    SaveOverAnsweringYes(app, path);
    ExpectErrorBoxNaming(app, path, c.cause, c.screenshot);
    if (held != INVALID_HANDLE_VALUE)
        CloseHandle(held);
    EXPECT_EQ(ReadBytes(path), "old bytes");
    EXPECT_EQ(ListLines(app), (std::vector<std::wstring>{L"RED: 0xF800", L"NAVY: 0x000F"}));

    SaveTo(app, Widen(dir.File("good.h")));
    EXPECT_EQ(ReadBytes(dir.File("good.h")), kRedNavy);
}

INSTANTIATE_TEST_SUITE_P(Files, SaveError, testing::ValuesIn(kSaveErrors),
                         [](const testing::TestParamInfo<SaveErrorCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(SaveEmpty, AnEmptyTableWritesZeroBytes) {
    ScratchDir dir;
    Tintora app{L"", Widen(dir.Path())};
    ASSERT_TRUE(app.MainDialog());
    const std::string path = dir.File("empty.h");
    SaveTo(app, Widen(path));
    EXPECT_TRUE(FileExists(path));
    EXPECT_EQ(ReadBytes(path), "");
}

// Ten entries of 1,000-character names, pasted into the name field: a file of about 10 KB.
// (Wine's own list box overflows its stack on lines of a few thousand characters.)
constexpr wchar_t kBigLetters[] = L"ABCDEFGHIJ";

void AddBigEntries(const AppProcess& app) {
    for (const wchar_t* letter = kBigLetters; *letter; ++letter)
        AddColor(app, {255, 255, 255}, std::wstring(1000, *letter), NameInput::Pasted);
}

std::string BigFile() {
    std::string bytes;
    for (const wchar_t* letter = kBigLetters; *letter; ++letter)
        bytes += "#define " + std::string(1000, static_cast<char>(*letter)) + "  0xFFFF\r\n";
    return bytes;
}

TEST(SaveOnAFullDisk, KeepsTheOldFileWholeAndTheNextSaveWorks) {
    SmallDisk disk;
    if (disk.Folder().empty())
        GTEST_SKIP() << disk.Why();
    const std::string target = PathIn(disk.Folder(), "good.h");
    WriteBytes(target, kRedNavy);
    // The disk keeps 8 KiB free, less than the new file needs.
    ULARGE_INTEGER free{};
    ASSERT_TRUE(GetDiskFreeSpaceExW(Widen(disk.Folder()).c_str(), &free, nullptr, nullptr));
    ASSERT_GT(free.QuadPart, 8192u);
    WriteBytes(PathIn(disk.Folder(), "filler"), std::string(free.QuadPart - 8192, 'f'));
    ScratchDir dir;
    Tintora app{L"", Widen(dir.Path())};
    ASSERT_TRUE(app.MainDialog());
    AddBigEntries(app);
    ASSERT_GT(BigFile().size(), 8192u);
    // Wine hands long list lines to another process cut short; compare them as read.
    const std::vector<std::wstring> linesBefore = ListLines(app);
    ASSERT_EQ(linesBefore.size(), 10u);

    SaveOverAnsweringYes(app, target);
    ExpectErrorBoxNaming(app, target, L"voll", nullptr);
    EXPECT_EQ(ReadBytes(target), kRedNavy);
    EXPECT_EQ(NamesIn(disk.Folder()), (std::vector<std::string>{"filler", "good.h"}));
    EXPECT_EQ(ListLines(app), linesBefore);

    SaveTo(app, Widen(dir.File("elsewhere.h")));
    EXPECT_EQ(ReadBytes(dir.File("elsewhere.h")), BigFile());
}

// Killed at the first change in the folder, the save leaves the old file or the new one, whole.
TEST(SaveKilled, LeavesTheOldFileOrTheNewOneWhole) {
    ScratchDir dir;
    const std::string target = dir.File("colors.h");
    WriteBytes(target, kRedNavy);
    Tintora app{L"", Widen(dir.Path())};
    ASSERT_TRUE(app.MainDialog());
    AddBigEntries(app);

    HANDLE change = FindFirstChangeNotificationW(
        Widen(dir.Path()).c_str(), FALSE,
        FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_SIZE | FILE_NOTIFY_CHANGE_LAST_WRITE);
    ASSERT_NE(change, INVALID_HANDLE_VALUE);
    HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, app.Pid());
    ASSERT_NE(process, nullptr);
    SaveOverAnsweringYes(app, target);
    EXPECT_EQ(WaitForSingleObject(change, kTimeoutMs), WAIT_OBJECT_0);
    TerminateProcess(process, 1);
    WaitForSingleObject(process, kTimeoutMs);
    CloseHandle(process);
    FindCloseChangeNotification(change);

    const std::string bytes = ReadBytes(target);
    EXPECT_TRUE(bytes == kRedNavy || bytes == BigFile())
        << "a file of " << bytes.size() << " bytes";
    // What the save left behind says whose it is. (That it is hidden shows unit_platform_tests:
    // Wine sets the attribute a moment after making the name, and the kill may fall between.)
    for (const std::string& name : dir.Names()) {
        if (name != "colors.h") {
            EXPECT_NE(name.find("colors.h.tintora"), std::string::npos) << name;
        }
    }
}

// Every character the user typed reaches the file system; a look-alike folder stays empty.
TEST_F(SaveTest, TheFileLandsExactlyWhereThePathPoints) {
    for (const LookAlikePath& c : kLookAlikePaths) {
        const std::string target = MakeLookAlikeCase(dir, c);
        SaveTo(app, Widen(target));
        EXPECT_TRUE(FileExists(target)) << target;
        if (FileExists(target)) {
            EXPECT_EQ(ReadBytes(target), kRedNavy) << target;
        }
        if (*c.lookAlike) {
            EXPECT_TRUE(NamesIn(dir.File(c.lookAlike)).empty()) << target;
        }
    }
}

// Around the old limit of 260 characters, as far as the system's save dialog takes a typed path.
// Wine's own dialog (comdlg32, not the program) ends the process from 264 typed characters on
// in 64-bit programs and from about 268 in 32-bit ones; Windows takes longer paths.
constexpr std::size_t kLongestTypedPath = sizeof(void*) == 8 ? 263 : 267;

TEST_F(SaveTest, LongPathsAreSaved) {
    for (const std::size_t length : {std::size_t{259}, std::size_t{260}, kLongestTypedPath}) {
        std::string folder = dir.File("long" + std::to_string(length));
        MakeFolder(folder);
        while (folder.size() + 20 < length) {
            folder +=
                "\\" + std::string(std::min<std::size_t>(100, length - folder.size() - 20), 'd');
            MakeFolder(folder);
        }
        const std::string target = folder + "\\" + std::string(length - folder.size() - 1, 'f');
        ASSERT_EQ(target.size(), length);
        SaveTo(app, Widen(target));
        EXPECT_TRUE(FileExists(target)) << "path of " << length << " characters";
        if (FileExists(target)) {
            EXPECT_EQ(ReadBytes(target), kRedNavy) << "path of " << length << " characters";
        }
    }
}

} // namespace
