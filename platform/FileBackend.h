#pragma once

#include "CString.h"

#include <cstddef>
#include <cstdint>

// The host's raw file calls behind CStdioFile: Win32 or POSIX.
namespace FileBackend {

using Handle = std::intptr_t;
constexpr Handle kInvalid = -1;

// Creates the file or cuts it to zero length, write only, with no other opener allowed while
// it is open. On failure nothing is created or changed and osError holds the host's number.
Handle CreateExclusive(const char* pszPath, long& osError);

// Writes all n bytes or fails; a short write counts as a failure.
bool WriteAll(Handle h, const char* data, std::size_t n, long& osError);

bool Close(Handle h, long& osError);

// The file's full path as the host spells it.
CString FullPath(const char* pszPath);

// Cause of a failure number of this host.
int CauseOf(long osError);

} // namespace FileBackend
