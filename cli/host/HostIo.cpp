/*
 * Gives the program one set of calls for arguments, files and terminals, written once for Windows
 * and once for POSIX. The Windows half turns UTF-8 paths into wide ones for the system calls and
 * wide arguments into UTF-8; the POSIX half passes the bytes through.
 */
#include "host/HostIo.h"

#ifdef _WIN32
#include "WideText.h"

#include <windows.h> // before shellapi.h, which needs its types

#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

std::vector<std::string> ProgramArguments(int argc, char** argv) {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    // Without a wide command line the arguments are taken as the C runtime gave them.
    if (!wide)
        return std::vector<std::string>(argv, argv + argc);
    std::vector<std::string> args;
    for (int i = 0; i < count; ++i) {
        CWideText arg;
        arg.Append(wide[i]);
        args.push_back(arg.ToUtf8().GetString());
    }
    // CommandLineToArgvW returns a single block, so one LocalFree is enough, after the last
    // argument is copied.
    LocalFree(wide);
    return args;
}

std::FILE* OpenForReading(const std::string& path) {
    CWideText wide;
    long ignored = 0;
    // A path that cannot be made wide gives null, and no file is opened.
    return wide.FromUtf8(path.c_str(), ignored) ? _wfopen(wide.Get(), L"rb") : nullptr;
}

bool IsFolder(const std::string& path) {
    CWideText wide;
    long ignored = 0;
    if (!wide.FromUtf8(path.c_str(), ignored))
        return false;
    const DWORD attributes = GetFileAttributesW(wide.Get());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

void UseBinaryMode(std::FILE* stream) {
    _setmode(_fileno(stream), _O_BINARY);
}

bool EnableColorEscapes(std::FILE* stream) {
    const HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    DWORD mode = 0;
    if (handle == INVALID_HANDLE_VALUE || !GetConsoleMode(handle, &mode))
        return false; // a file or a pipe
    // The handling is turned on just when it is off, and the console's other mode bits are kept.
    return (mode & ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0 ||
           SetConsoleMode(handle, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0;
}

#else

#include <sys/stat.h>
#include <unistd.h>

std::vector<std::string> ProgramArguments(int argc, char** argv) {
    return std::vector<std::string>(argv, argv + argc);
}

std::FILE* OpenForReading(const std::string& path) {
    return std::fopen(path.c_str(), "rb");
}

bool IsFolder(const std::string& path) {
    struct stat status;
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

void UseBinaryMode(std::FILE*) {}

bool EnableColorEscapes(std::FILE* stream) {
    return isatty(fileno(stream)) != 0;
}

#endif
