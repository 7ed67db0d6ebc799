/*
 * Gives tests a fresh folder under the system's temporary one and the file operations they need,
 * with UTF-8 strings in and out. The constructor claims the folder, File and Names pass its path
 * to the free functions PathIn and NamesIn, and the destructor hands it to RemoveFolder. Reading,
 * writing and making folders go through SystemPath, which on Windows is LongPath's form and
 * elsewhere the path itself. FileExists, NamesIn and SetReadOnly use the plain path on both.
 */
#include "ScratchDir.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace fs = std::filesystem;

ScratchDir::ScratchDir() {
    std::random_device rd;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path candidate =
            fs::temp_directory_path() / ("tintora-test-" + std::to_string(rd()));
        // create_directory returns false for a folder that already exists, so another run's folder
        // is not taken over and the next number is tried. Other errors throw at once.
        if (fs::create_directory(candidate)) {
            m_path = candidate.u8string();
            return;
        }
    }
    throw std::runtime_error("no scratch folder");
}

#ifdef _WIN32
#include "Utf16.h"

#include <windows.h>

std::wstring LongPath(const std::string& path) {
    const std::wstring wide = fs::u8path(path).wstring();
    if (wide.rfind(L"\\\\", 0) == 0)
        return wide; // long form or network path already
    // The first call returns the size with the terminating null, the second the length without it,
    // so the resize drops the null: C:\t\a.txt gives 11, then 10. The path is made absolute
    // because Windows does not resolve relative parts or forward slashes behind the prefix.
    const DWORD size = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    std::wstring full(size, L'\0');
    full.resize(GetFullPathNameW(wide.c_str(), size, full.data(), nullptr));
    return L"\\\\?\\" + full;
}

namespace {

// The C runtime's calls stop at 260 characters; with the long form they reach whatever a test
// made, however long its paths.
fs::path SystemPath(const std::string& path) {
    return LongPath(path);
}

// Calls visit(name, isFolder) for each entry of the folder (a long form path).
template <class Visit> void ForEachEntry(const std::wstring& folder, Visit visit) {
    WIN32_FIND_DATAW found;
    HANDLE find = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (find == INVALID_HANDLE_VALUE)
        return;
    do {
        const std::wstring name = found.cFileName;
        if (name != L"." && name != L"..")
            visit(name, (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0);
    } while (FindNextFileW(find, &found));
    FindClose(find);
}

// Read-only files are cleared first.
void RemoveTree(const std::wstring& path) {
    // RemoveDirectoryW refuses a folder that is not empty, so children go first.
    ForEachEntry(path, [&](const std::wstring& name, bool isFolder) {
        const std::wstring child = path + L"\\" + name;
        SetFileAttributesW(child.c_str(), FILE_ATTRIBUTE_NORMAL);
        if (isFolder)
            RemoveTree(child);
        else
            DeleteFileW(child.c_str());
    });
    RemoveDirectoryW(path.c_str());
}

// Each name is added before what lies below it and becomes the prefix there: folder a holding b
// gives a, then a\b.
void AddTree(const std::wstring& folder, const std::string& prefix,
             std::vector<std::string>& names) {
    ForEachEntry(folder, [&](const std::wstring& name, bool isFolder) {
        names.push_back(prefix + Utf8(name));
        if (isFolder)
            AddTree(folder + L"\\" + name, names.back() + "\\", names);
    });
}

} // namespace

void RemoveFolder(const std::string& path) {
    RemoveTree(LongPath(path));
}

std::vector<std::string> TreeIn(const std::string& folder) {
    std::vector<std::string> names;
    AddTree(LongPath(folder), "", names);
    std::sort(names.begin(), names.end());
    return names;
}
#else
namespace {

fs::path SystemPath(const std::string& path) {
    return fs::u8path(path);
}

} // namespace

void RemoveFolder(const std::string& path) {
    std::error_code ec;
    // increment opens the folder just visited, so its permissions are widened before the step. The
    // error codes keep file system failures from throwing, which matters because the destructor
    // calls this.
    fs::recursive_directory_iterator it(fs::u8path(path), ec), end;
    for (; !ec && it != end; it.increment(ec))
        fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(fs::u8path(path), ec);
}
#endif

ScratchDir::~ScratchDir() {
    RemoveFolder(m_path);
}

std::string ScratchDir::File(const std::string& name) const {
    return PathIn(m_path, name);
}

std::string PathIn(const std::string& folder, const std::string& name) {
    return (fs::u8path(folder) / fs::u8path(name)).u8string();
}

std::vector<std::string> ScratchDir::Names() const {
    return NamesIn(m_path);
}

std::vector<std::string> NamesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(fs::u8path(folder)))
        names.push_back(entry.path().filename().u8string());
    std::sort(names.begin(), names.end());
    return names;
}

bool FileExists(const std::string& path) {
    return fs::exists(fs::u8path(path));
}

std::string ReadBytes(const std::string& path) {
    std::ifstream in(SystemPath(path), std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(SystemPath(path), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

void MakeFolder(const std::string& path) {
    fs::create_directory(SystemPath(path));
}

void SetReadOnly(const std::string& path, bool readOnly) {
    // Making a file writable again does not bring its earlier mode back: 0644 becomes 0444, then
    // 0666.
    const auto writable = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    fs::permissions(fs::u8path(path), writable,
                    readOnly ? fs::perm_options::remove : fs::perm_options::add);
}

bool ReadOnlyIsIgnored() {
    ScratchDir dir;
    const std::string probe = dir.File("probe");
    WriteBytes(probe, "x");
    SetReadOnly(probe, true);
    // Opening for append asks for write access without changing the probe. out is destroyed before
    // dir, so the file is closed when the folder is removed.
    std::ofstream out(fs::u8path(probe), std::ios::binary | std::ios::app);
    return static_cast<bool>(out);
}
