#pragma once

// One seeded run of random user actions on the real program, each checked against the model
// of the colour table and of every file in the program's folder. The actions are defined in
// AddActions.cpp, SaveActions.cpp and MainDialogActions.cpp.

#include "Dice.h"
#include "Model.h"
#include "RandomInput.h"
#include "SmallDisk.h"
#include "TintoraSteps.h"

#include <windows.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace random_use {

// Where a save goes.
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

class RandomUse {
public:
    RandomUse(uint32_t seed, const std::wstring& folder, bool readOnlyWorks, bool combiningMarks)
        : m_dice(seed), m_folder(folder), m_readOnlyWorks(readOnlyWorks),
          m_repertoire(combiningMarks) {}

    void Start();
    // One random action and the checks after it; false once anything failed.
    bool Step(int index);

    const std::vector<std::string>& Log() const { return m_log; }
    DWORD Pid() const { return m_app ? m_app->Pid() : 0; }
    const std::map<std::string, int>& Counts() const { return m_counts; }
    const Repertoire& Characters() const { return m_repertoire; }

private:
    void Count(const std::string& what) { ++m_counts[what]; }

    // ---- a person's hands ----------------------------------------------------------------
    steps::CancelWay RandomCancelWay();
    void FocusAndEnter(HWND dialog, int id);
    void CloseOkOnly(HWND window, bool hasCloseBox);
    void Press(int id);
    HWND NewDialog(const wchar_t* caption, std::vector<HWND> exclude = {});

    // ---- Add Color -----------------------------------------------------------------------
    struct Added {
        steps::Rgb rgb;
        std::wstring name;
    };
    void AddColor();
    std::optional<Added> AddQuickly(const e2e::AppProcess& app, Table& table);
    void FillTable();

    // ---- Save ----------------------------------------------------------------------------
    std::wstring Path(const std::wstring& name) const { return m_folder + L"\\" + name; }
    std::wstring FreshName();
    std::wstring UnicodeFolder();
    std::wstring LongPathName();
    void AddFolder(const std::wstring& name);
    std::wstring ExistingName(bool readOnly);
    void Save(Target target);
    void DialogReturned(const std::wstring& path);
    bool SaveFlow(const std::wstring& path, const std::wstring& typed, bool exists,
                  const std::vector<const wchar_t*>& causes);
    void SaveOnAFullDisk();
    void SecondInstance();
    void CancelSave();

    // ---- about box, keys, restart --------------------------------------------------------
    void About();
    void Keys();
    void Restart();

    // ---- checks after every action -------------------------------------------------------
    void CheckState();

    Dice m_dice;
    std::wstring m_folder;
    bool m_readOnlyWorks;
    Repertoire m_repertoire;
    std::unique_ptr<e2e::AppProcess> m_app;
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

} // namespace random_use
