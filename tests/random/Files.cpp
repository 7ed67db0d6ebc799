#include "Files.h"

#include "ScratchDir.h"
#include "Utf16.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace random_use {

std::set<std::wstring> FolderContents(const std::wstring& folder) {
    std::set<std::wstring> names;
    for (const std::string& name : TreeIn(Utf8(folder)))
        names.insert(Widen(name));
    return names;
}

void FillDisk(const std::wstring& path) {
    HANDLE h = CreateFileW(LongPath(Utf8(path)).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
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

} // namespace random_use
