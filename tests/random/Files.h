#pragma once

// The program's files as the run sees them: paths are wide, as typed into the program, and
// any length; the shared helpers of tests/support do the reading and writing.

#include <set>
#include <string>

namespace random_use {

// Everything in the folder and below it, files and folders alike, as paths relative to it.
std::set<std::wstring> FolderContents(const std::wstring& folder);

// Fills the disk that holds path to the last byte with that file.
void FillDisk(const std::wstring& path);

} // namespace random_use
