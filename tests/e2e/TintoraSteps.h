#pragma once

// What a person does with Tintora, step by step, on top of the driver.

#include "Driver.h"
#include "resource.h"

#include <string>
#include <vector>

namespace steps {

struct Rgb {
    int r, g, b;
};

// Ids of the system colour dialog's expanded part and of the file dialog's name field.
constexpr int kRedEdit = 706, kGreenEdit = 707, kBlueEdit = 708, kAddToCustom = 712;
constexpr int kFileNameEdit = 1148;

const wchar_t kMainCaption[] = L"Tintora";
const wchar_t kNameDialogCaption[] = L"Dialog";

// Tintora.exe, the program that the environment variable TINTORA_EXE names, started with
// the arguments in workDir (empty: the current folder).
class Tintora : public e2e::AppProcess {
public:
    explicit Tintora(const std::wstring& arguments = L"", const std::wstring& workDir = L"");
};
// Its path as TINTORA_EXE gives it, empty when unset.
std::wstring TintoraExe();

// The ways a person cancels a dialog.
enum class CancelWay { Button, Escape, CloseBox };
const char* Describe(CancelWay way);
// Cancels the dialog that way and waits until it is gone.
void Cancel(HWND dialog, CancelWay way);

// Clicks "Add Color" and returns the colour dialog that opens (null with a failure).
HWND OpenColorDialog(const e2e::AppProcess& app);
// Types the colour's values into the red, green and blue fields.
void EnterRgb(HWND colorDialog, Rgb rgb);
// OK in the colour dialog; returns the name dialog.
HWND ConfirmColor(const e2e::AppProcess& app, HWND colorDialog);
// How a name gets into its field: typed key by key, or pasted whole (a very long name).
enum class NameInput { Typed, Pasted };
// Clicks into the name field, enters the name and presses OK.
void ConfirmName(HWND nameDialog, const std::wstring& name, NameInput input = NameInput::Typed);
// The whole Add Color command; waits until the list shows one more line.
void AddColor(const e2e::AppProcess& app, Rgb rgb, const std::wstring& name,
              NameInput input = NameInput::Typed);
// Adds colours named c0, c1, ... the quick way until the list holds count lines.
void FillTable(const e2e::AppProcess& app, int count = 50);

std::vector<std::wstring> ListLines(const e2e::AppProcess& app);

// Clicks "Save" and returns the file dialog.
HWND OpenSaveDialog(const e2e::AppProcess& app);
// Types the path into the file name field and presses the dialog's OK button.
void EnterFileName(HWND fileDialog, const std::wstring& path);
// The whole Save command to a path where no file is yet; waits until the dialog is gone.
void SaveTo(const e2e::AppProcess& app, const std::wstring& path);

// Saves a screenshot named after the running test into the folder of TINTORA_SCREENSHOTS.
void Screenshot(const std::string& name, DWORD pid);

} // namespace steps
