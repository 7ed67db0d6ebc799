/*
 * Makes symbolic and hard links with the host's own calls and turns a failure into a text for the
 * caller. On Windows, MakeSymbolicLink first checks for Wine: there it translates the link's path
 * to a Unix one and has a shell run ln, otherwise it calls CreateSymbolicLinkW. Hard links take
 * the same Windows call in both cases.
 */
#include "FileLinks.h"

#ifdef _WIN32
#include "Wine.h"

// CreateSymbolicLinkW came with Vista.
#undef _WIN32_WINNT
#define _WIN32_WINNT 0x0600
#include <windows.h>

#include <filesystem>

namespace {

std::wstring Wide(const std::string& utf8) {
    return std::filesystem::u8path(utf8).wstring();
}

// Runs a Unix shell command from a Windows program, as Wine can. Wine gives no handle to wait
// on, so the command leaves a mark when done and this waits for the mark.
std::string RunUnix(const std::string& command, const std::string& mark,
                    const std::string& unixMark) {
    // The && writes the mark only after the command succeeds, so a failing command shows up as a
    // timeout below.
    std::wstring line = Wide("/bin/sh -c \"" + command + " && : > '" + unixMark + "'\"");
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    // CreateProcessW may write into its command line, so it gets the string's own buffer, not a
    // constant.
    if (!CreateProcessW(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process))
        return "cannot run " + command;
    // Looks every 10 ms and gives up after about ten seconds.
    for (int waited = 0; GetFileAttributesW(Wide(mark).c_str()) == INVALID_FILE_ATTRIBUTES;
         waited += 10) {
        if (waited > 10000)
            return "no result from " + command;
        Sleep(10);
    }
    // A mark left behind would end the wait too early the next time this link is made.
    DeleteFileW(Wide(mark).c_str());
    return "";
}

// The Unix path Wine gives a Windows one.
std::string UnixPathOf(const std::string& path) {
    using ToUnix = char*(CDECL*)(LPCWSTR);
    // Only Wine's kernel32 exports this function, so it is looked up at run time; without it the
    // result is empty.
    const auto toUnix = reinterpret_cast<ToUnix>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name")));
    char* unix = toUnix ? toUnix(Wide(path).c_str()) : nullptr;
    const std::string result = unix ? unix : "";
    // Wine allocates the string on the process heap and leaves freeing it to the caller.
    if (unix)
        HeapFree(GetProcessHeap(), 0, unix);
    return result;
}

} // namespace

std::string MakeSymbolicLink(const std::string& text, const std::string& link) {
    if (RunsUnderWine()) {
        const std::string unixLink = UnixPathOf(link);
        if (unixLink.empty())
            return "Wine gives no Unix path for " + link;
        // The mark is one file under two names: the Windows path for the wait, the Unix path for
        // the shell.
        return RunUnix("ln -s '" + text + "' '" + unixLink + "'", link + ".made",
                       unixLink + ".made");
    }
    std::wstring target = Wide(text);
    // Windows does not follow a relative link target written with forward slashes, so "a/b" is
    // stored as "a\b".
    for (wchar_t& c : target)
        if (c == L'/')
            c = L'\\';
    const DWORD unprivileged = 0x2; // SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE
    return CreateSymbolicLinkW(Wide(link).c_str(), target.c_str(), unprivileged)
               ? ""
               : "no symbolic links for this user (developer mode is off)";
}

std::string MakeHardLink(const std::string& existing, const std::string& name) {
    return CreateHardLinkW(Wide(name).c_str(), Wide(existing).c_str(), nullptr)
               ? ""
               : "no hard links here";
}

#else

#include <unistd.h>

std::string MakeSymbolicLink(const std::string& text, const std::string& link) {
    // symlink does not check that the target exists, so a dangling link also counts as made.
    return symlink(text.c_str(), link.c_str()) == 0 ? "" : "cannot make a link at " + link;
}

std::string MakeHardLink(const std::string& existing, const std::string& name) {
    return link(existing.c_str(), name.c_str()) == 0 ? "" : "no hard links here";
}

#endif
