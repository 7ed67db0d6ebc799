// The application name and help file path from the executable's wide path.
#include "ModulePath.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One path and the two names expected from it: the file name without its extension, and the whole
// path with .HLP in place of the extension.
struct Split {
    const char* name;
    std::wstring path;
    std::wstring appName;
    std::wstring helpFile;
};

// A folder of 300 characters: longer than MAX_PATH on its own.
const std::wstring kLongFolder = L"\\\\?\\C:\\" + std::wstring(300, L'x');

// Only the last dot of the file name starts the extension: Tintora.alt.exe gives Tintora.alt.
// Without an extension, .HLP is simply appended. Both kinds of slash end the folder, and the
// spelling of the folder is kept.
const Split kSplits[] = {
    {"Plain", L"C:\\Programme\\Tintora\\Tintora.exe", L"Tintora",
     L"C:\\Programme\\Tintora\\Tintora.HLP"},
    {"DotsInTheFolder", L"C:\\v1.2\\Tintora.exe", L"Tintora", L"C:\\v1.2\\Tintora.HLP"},
    {"SeveralDotsInTheName", L"C:\\Tools\\Tintora.alt.exe", L"Tintora.alt",
     L"C:\\Tools\\Tintora.alt.HLP"},
    {"NoExtension", L"C:\\Tools\\Tintora", L"Tintora", L"C:\\Tools\\Tintora.HLP"},
    {"ForwardSlashes", L"D:/tools/bin/Tintora.exe", L"Tintora", L"D:/tools/bin/Tintora.HLP"},
    // U+8868 is 0x95 0x5C in code page 932: its second byte is a backslash.
    {"DoubleByteFolderAndName", L"C:\\\x8868\\\x8868\x8868.exe", L"\x8868\x8868",
     L"C:\\\x8868\\\x8868\x8868.HLP"},
    {"Umlauts",
     L"C:\\B\xFC"
     L"ro\\F\xE4rben.exe",
     L"F\xE4rben",
     L"C:\\B\xFC"
     L"ro\\F\xE4rben.HLP"},
    {"LongPath", kLongFolder + L"\\Tintora.exe", L"Tintora", kLongFolder + L"\\Tintora.HLP"},
};

class ModulePath : public testing::TestWithParam<Split> {};

TEST_P(ModulePath, GivesTheNameAndTheHelpFileBesideTheProgram) {
    const ModuleNames names = SplitModulePath(GetParam().path.c_str());
    EXPECT_EQ(std::wstring(names.appName.Get()), GetParam().appName);
    EXPECT_EQ(std::wstring(names.helpFilePath.Get()), GetParam().helpFile);
}

INSTANTIATE_TEST_SUITE_P(Paths, ModulePath, testing::ValuesIn(kSplits),
                         [](const testing::TestParamInfo<Split>& info) {
                             return std::string(info.param.name);
                         });

TEST(ModuleFilePath, IsThisProgramsFullPath) {
    // Null stands for the running executable. The text is copied within the statement, so the test
    // does not depend on how long the returned object lives.
    const std::wstring path = ModuleFilePath(nullptr).Get();
    ASSERT_FALSE(path.empty());
    wchar_t expected[MAX_PATH];
    // Zero means failure. The comparison presumes a test program whose path fits into MAX_PATH
    // characters, since the system cuts a longer one.
    ASSERT_GT(GetModuleFileNameW(nullptr, expected, MAX_PATH), 0u);
    EXPECT_EQ(path, std::wstring(expected));
}

} // namespace
