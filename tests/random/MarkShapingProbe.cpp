// Asks the system, in a process of its own, whether it can shape text whose first character
// is a combining mark, as an edit, list box or file list does when it draws such a name.
// Windows can: it shows the mark on its own. 64-bit Wine 8 cannot: its gdi32 looks for the
// mark's base one glyph before the text with 32-bit unsigned arithmetic, reads 8 GiB past it
// and faults. Exit status 0: shaped; a fault ends the process with the exception's code.

#include <windows.h>

#include <usp10.h>

#include <cstdio>

int main() {
    HDC dc = ::CreateCompatibleDC(nullptr);
    LOGFONTW font = {};
    font.lfHeight = -11;
    wcscpy_s(font.lfFaceName, L"MS Shell Dlg");
    ::SelectObject(dc, ::CreateFontIndirectW(&font));

    // Marks of the scripts the dialog font positions marks in, each first in its text.
    static const wchar_t* const kTexts[] = {L"\x0EB8", L"\x0EC8x", L"\x0301", L"\x05B4"};
    for (const wchar_t* text : kTexts) {
        const int length = static_cast<int>(wcslen(text));
        SCRIPT_STRING_ANALYSIS analysis = nullptr;
        if (SUCCEEDED(::ScriptStringAnalyse(dc, text, length, 2 * length + 16, -1,
                                            SSA_GLYPHS | SSA_FALLBACK, 0, nullptr, nullptr, nullptr,
                                            nullptr, nullptr, &analysis)))
            ::ScriptStringFree(&analysis);
    }
    std::puts("shaped");
    return 0;
}
