// The actions around Save: to new, existing, read-only, held, missing, Unicode and long paths,
// on a full disk, from a second instance, and cancelled.
#include "RandomUse.h"

#include "Files.h"
#include "RandomInput.h"
#include "ScratchDir.h"
#include "SmallDisk.h"

#include <gtest/gtest.h>

using namespace e2e;
using namespace steps;

namespace random_use {

namespace {

// The causes of the error box, as the texts say them.
const wchar_t kSharingViolation[] = L"Freigabeverletzung";
const wchar_t kAccessDenied[] = L"verweigert";
const wchar_t kBadPath[] = L"ung\u00fcltigen Pfad";
const wchar_t kDiskFull[] = L"voll";

// The longest full path typed into the save dialog: a few past the old limit of 260. Wine's
// own save dialog (not the program) ends the process from about 267 typed characters on;
// Windows takes longer ones.
constexpr size_t kLongestPath = 262;

} // namespace

std::wstring RandomUse::FreshName() {
    return NewFileName(m_dice, ++m_fileNumber, m_repertoire);
}

// A folder (made here) whose name the code page cannot hold, beside the folder of its
// look-alike name, where the ANSI file calls would have put the file.
std::wstring RandomUse::UnicodeFolder() {
    std::wstring folder = m_dice.Pick<const wchar_t*>(
        {L"\u0141\u00f3d\u017a", L"\u6771\u4eac", L"\u0395\u03bb\u03bb\u03ac\u03b4\u03b1",
         L"\u041c\u043e\u0441\u043a\u0432\u0430", L""});
    if (folder.empty())
        for (int i = 1 + m_dice.Below(8); i > 0; --i)
            folder += AnyCharacter(m_dice, true, m_repertoire);
    AddFolder(folder);
    const std::wstring lookAlike = AsShown(folder);
    if (lookAlike != folder && lookAlike.find(L'?') == std::wstring::npos)
        AddFolder(lookAlike);
    return folder;
}

// A file in a folder (made here) so that the full path has between 250 and kLongestPath
// characters, with no part of it longer than a file system allows.
std::wstring RandomUse::LongPathName() {
    const size_t length = 250 + m_dice.Below(kLongestPath - 250 + 1);
    const std::wstring n = std::to_wstring(++m_fileNumber);
    const size_t rest = length - m_folder.size() - 1; // below the program's folder
    const size_t folderLength = rest / 2;
    std::wstring folder = L"long folder " + n + L" ";
    folder.resize(folderLength, L'f');
    std::wstring file = L"long file " + n + L" ";
    file.resize(rest - folderLength - 1 - 2, L'x');
    AddFolder(folder);
    return folder + L"\\" + file + L".h";
}

void RandomUse::AddFolder(const std::wstring& name) {
    if (m_folders.count(name))
        return;
    MakeFolder(Utf8(Path(name)));
    m_folders.insert(name);
}

// An existing file with the given attribute, reused or made with some old bytes. Not one
// of 260 characters or more: for those, Wine's save dialog shows "File already exists."
// with only OK instead of the replace question.
std::wstring RandomUse::ExistingName(bool readOnly) {
    std::vector<std::wstring> candidates;
    for (const auto& [name, state] : m_files)
        if (state.readOnly == readOnly && Path(name).size() < MAX_PATH)
            candidates.push_back(name);
    if (!candidates.empty() && m_dice.Percent(60))
        return candidates[m_dice.Below(candidates.size())];
    const std::wstring name =
        (readOnly ? L"locked" : L"old") + std::to_wstring(++m_fileNumber) + L".h";
    const std::string old = "old bytes " + std::to_string(m_fileNumber) + "\r\n";
    WriteBytes(Utf8(Path(name)), old);
    if (readOnly)
        SetReadOnly(Utf8(Path(name)), true);
    m_files[name] = {old, readOnly};
    return name;
}

void RandomUse::Save(Target target) {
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
        held = CreateFileW(LongPath(Utf8(Path(name))).c_str(), GENERIC_READ, 0, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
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
void RandomUse::DialogReturned(const std::wstring& path) {
    m_dialogInFolder = path.substr(0, path.find_last_of(L'\\')) == m_folder;
}

// Save through the file dialog to path, typed as given (empty: the name proposed). True
// when it saved; with causes, the error box must name path and one of them.
bool RandomUse::SaveFlow(const std::wstring& path, const std::wstring& typed, bool exists,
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
void RandomUse::SaveOnAFullDisk() {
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
    MakeFolder(Utf8(folder));
    const std::wstring path = folder + L"\\old.h";
    const std::string old = "old bytes on a small disk\r\n";
    WriteBytes(Utf8(path), old);
    FillDisk(folder + L"\\filler");
    const std::string header = m_table.Header();
    m_current << "Save over " << Utf8(path) << " on a full disk, " << m_table.entries.size()
              << " entries";
    const bool saved = SaveFlow(path, path, true,
                                header.empty() ? std::vector<const wchar_t*>{}
                                               : std::vector<const wchar_t*>{kDiskFull});
    EXPECT_EQ(ReadBytes(Utf8(path)), saved ? header : old) << "in " << Utf8(path);
    EXPECT_EQ(FolderContents(folder), (std::set<std::wstring>{L"old.h", L"filler"}))
        << "a file was left";
    RemoveFolder(Utf8(folder));
}

// A second Tintora in the same folder at the same time: its own list, its own file; the
// first one's list stays as it was.
void RandomUse::SecondInstance() {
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

void RandomUse::CancelSave() {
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

} // namespace random_use
