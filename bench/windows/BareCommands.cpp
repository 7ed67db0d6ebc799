// The reference for the latency of the two commands: the main dialog's template, whose Add
// Color button calls ChooseColor and whose Save button calls GetSaveFileName and writes the
// file, and nothing else. comdlg32 is imported, as a program that does only this would.
#include <windows.h>

#include <commdlg.h>

#include "resource.h"

static void AddColor(HWND owner) {
    static COLORREF custom[16];
    CHOOSECOLORA cc{};
    cc.lStructSize = sizeof cc;
    cc.hwndOwner = owner;
    cc.lpCustColors = custom;
    cc.Flags = CC_FULLOPEN;
    ChooseColorA(&cc);
}

static void Save(HWND owner) {
    char path[MAX_PATH] = "colors.h";
    OPENFILENAMEA ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = owner;
    ofn.lpstrFilter = "Header (*.h)\0*.h\0";
    ofn.lpstrFile = path;
    ofn.nMaxFile = sizeof path;
    ofn.lpstrDefExt = "h";
    ofn.Flags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_EXPLORER;
    if (!GetSaveFileNameA(&ofn))
        return;
    // The same 21 bytes Tintora writes for one colour.
    static const char line[] = "#define Red  0x0000\r\n";
    const HANDLE file =
        CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    DWORD written;
    WriteFile(file, line, sizeof line - 1, &written, nullptr);
    CloseHandle(file);
}

static INT_PTR CALLBACK BareCommandsProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG)
        return TRUE;
    if (message != WM_COMMAND)
        return FALSE;
    switch (LOWORD(wParam)) {
    case IDOK:
    case IDCANCEL:
        EndDialog(hWnd, LOWORD(wParam));
        break;
    case IDC_ADDCOLOR:
        AddColor(hWnd);
        break;
    case IDC_SAVE:
        Save(hWnd);
        break;
    }
    return TRUE;
}

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE, LPSTR, int) {
    return static_cast<int>(
        DialogBoxParamA(hInstance, MAKEINTRESOURCEA(IDD_MAIN), nullptr, &BareCommandsProc, 0));
}
