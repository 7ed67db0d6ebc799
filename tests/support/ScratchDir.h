#pragma once

#include <string>
#include <vector>

// A fresh folder for one test, removed with everything in it afterwards.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    // Path of a file in the folder, in the host's spelling. Paths here are UTF-8.
    std::string File(const std::string& name) const;
    const std::string& Path() const { return m_path; }
    std::vector<std::string> Names() const;

private:
    std::string m_path;
};

// Every path is UTF-8, also on Windows.
// A name in a folder, with the host's separator.
std::string PathIn(const std::string& folder, const std::string& name);
bool FileExists(const std::string& path);
// The names in a folder, sorted.
std::vector<std::string> NamesIn(const std::string& folder);
// These three reach paths of any length, on Windows too; they throw when they fail.
std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::string& bytes);
void MakeFolder(const std::string& path);
// Removes the folder and everything in it, read-only files and paths of any length too.
void RemoveFolder(const std::string& path);
// Clears or sets the read-only attribute (the write permission bits on POSIX).
void SetReadOnly(const std::string& path, bool readOnly);
// Whether this process can write to read-only files anyway (root on POSIX, also under Wine).
bool ReadOnlyIsIgnored();

#ifdef _WIN32
// The system's long form of a path ("\\?\" and the full path), which the wide file calls
// take at any length, where a plain path stops at 260 characters.
std::wstring LongPath(const std::string& path);
// Everything below a folder, files and folders, as paths relative to it (a\b), sorted.
// Paths of any length.
std::vector<std::string> TreeIn(const std::string& folder);
#endif
