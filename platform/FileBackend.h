#pragma once

#include "CString.h"

#include <cstddef>
#include <cstdint>

// The host's raw file calls behind CStdioFile: Win32 or POSIX. Paths are UTF-8, so that any
// name the user can type reaches the file system unchanged.
//
// A file is never written in place: the new content goes to a temporary file in the target's
// folder, reaches the disk, and then takes the target's place in one step. A failure at any
// point leaves the target as it was, or still absent.
namespace FileBackend {

using Handle = std::intptr_t;
constexpr Handle kInvalid = -1;

// The target, held so that nobody else opens it until Release. Absent targets hold nothing.
struct Target {
    Handle hHeld = kInvalid;
    unsigned int nKeep = 0; // what the new file takes over: attributes or mode bits
    bool bExists = false;
    bool bDirect = false; // a device, written where it is: there is nothing to replace
};

// Checks that the target may be replaced (not in use, not read-only, not a folder) and holds it.
bool HoldTarget(const char* pszPath, Target& target, long& osError);
void Release(Target& target);

// Creates a new, empty temporary file in the target's folder; its path goes to strTempPath.
Handle CreateTemporary(const char* pszPath, const Target& target, CString& strTempPath,
                       long& osError);

// Writes all n bytes or fails; a short write counts as a failure.
bool WriteAll(Handle h, const char* data, std::size_t n, long& osError);

// Forces the written bytes to the disk, then closes. The handle is closed even on failure.
bool FlushAndClose(Handle h, long& osError);

bool Close(Handle h, long& osError);

// Puts the temporary file in the target's place in one step, replacing it.
bool Replace(const char* pszTempPath, const char* pszPath, long& osError);

void Remove(const char* pszPath);

// The file's full path as the host spells it.
CString FullPath(const char* pszPath);

// Cause of a failure number of this host.
int CauseOf(long osError);

} // namespace FileBackend
