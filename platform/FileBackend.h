#pragma once

#include "CString.h"
#include "CUtf8Path.h"

#ifdef _WIN32
#include "WideText.h"
#endif

#include <cstddef>
#include <cstdint>

// The host's raw file calls behind CStdioFile: Win32 or POSIX. Paths come in as UTF-8, so
// that any name the user can type reaches the file system unchanged.
//
// A regular file is never written in place: the new content goes to a temporary file beside
// the file the path leads to, reaches the disk, and then takes that file's place in one step.
// A failure at any point leaves the file as it was, or still absent. Links stay links.
namespace FileBackend {

using Handle = std::intptr_t;
constexpr Handle kInvalid = -1;

// A path as the host's file calls take it, made once so that cleanup converts nothing:
// UTF-16 in the long form on Windows, the bytes themselves on POSIX.
#ifdef _WIN32
using HostPath = CWideText;
#else
using HostPath = CString;
#endif

// The file a path leads to, worked out once when the file is opened.
struct Target {
    HostPath path;           // absolute, links followed: where the new file goes
    CUtf8Path fullPath;      // the same for messages
    Handle hHeld = kInvalid; // the existing file, held so that nobody else opens it
    unsigned int nKeep = 0;  // what the new file takes over: attributes or mode bits
    unsigned int nOwner = ~0u, nGroup = ~0u; // POSIX: owner and group to carry, ~0u for none
    bool bExists = false;
    bool bDirect = false; // a device or FIFO: written where it is, never locked or replaced
};

// Follows the path to its file and checks that it may be replaced (not in use, not read-only,
// not a folder). A device or FIFO is opened for writing instead, in hHeld.
bool OpenTarget(const CUtf8Path& path, Target& target, long& osError);
void Release(Target& target) noexcept;

// Creates a new, empty, hidden temporary file beside the target; its path goes to tempPath.
Handle CreateTemporary(const Target& target, HostPath& tempPath, long& osError);

// Writes all n bytes or fails; a short write counts as a failure.
bool WriteAll(Handle h, const char* data, std::size_t n, long& osError);

// Makes the temporary file look as the target will (no longer hidden), forces its bytes to
// the disk and closes it. The handle is closed even on failure.
bool Finish(Handle h, const Target& target, long& osError);

bool Close(Handle h, long& osError) noexcept;

// Puts the temporary file in the target's place in one step, replacing it.
bool Replace(const HostPath& tempPath, const Target& target, long& osError);

void Remove(const HostPath& tempPath) noexcept;

// Cause of a failure number of this host when a file is opened.
int CauseOf(long osError);

// Whether a failed write or close means there is no room: the disk, a quota or a size limit.
bool IsOutOfSpace(long osError);

} // namespace FileBackend
