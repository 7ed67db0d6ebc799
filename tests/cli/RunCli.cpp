/*
 * Runs the program under test as a child process and collects its exit status and output. RunCli
 * lays out three files, Spawn gives them to the child as its standard streams and waits for it to
 * end, and then the two outputs are read back. Spawn has a Windows and a POSIX form with the same
 * signature. A program that cannot be started throws on Windows but comes back as status 127 on
 * POSIX.
 */
#include "RunCli.h"

#include "ScratchDir.h"

#include <cstdlib>
#include <stdexcept>

#ifdef _WIN32
#include "Utf16.h"

#include <windows.h>
#else
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

std::string CliPath() {
    const char* path = std::getenv("TINTORA_CLI");
    if (!path || !*path)
        throw std::runtime_error("TINTORA_CLI is not set");
    return path;
}

#ifdef _WIN32

// One argument as CommandLineToArgvW reads it back.
std::wstring Quote(const std::wstring& arg) {
    // An empty argument needs the quotes, or it would vanish from the command line.
    if (!arg.empty() && arg.find_first_of(L" \t\"") == std::wstring::npos)
        return arg;
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (wchar_t c : arg) {
        if (c == L'\\') {
            ++backslashes;
        } else {
            // Backslashes count as escapes only before a quote. The run before it is already
            // copied, so as many again plus one are added: \" becomes \\\".
            if (c == L'"')
                quoted.append(backslashes + 1, L'\\');
            backslashes = 0;
        }
        quoted += c;
    }
    quoted.append(backslashes, L'\\');
    return quoted + L"\"";
}

HANDLE OpenInherited(const std::string& path, bool write) {
    // TRUE makes the handle inheritable; without it the child could not use it.
    SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
    return CreateFileW(Widen(path).c_str(), write ? GENERIC_WRITE : GENERIC_READ,
                       FILE_SHARE_READ | FILE_SHARE_WRITE, &sa,
                       write ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

int Spawn(const std::vector<std::string>& args, const std::string& in, const std::string& out,
          const std::string& err) {
    std::wstring commandLine = Quote(Widen(CliPath()));
    for (const std::string& arg : args)
        commandLine += L" " + Quote(Widen(arg));
    STARTUPINFOW si{};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdInput = OpenInherited(in, false);
    si.hStdOutput = OpenInherited(out, true);
    si.hStdError = OpenInherited(err, true);
    PROCESS_INFORMATION pi{};
    // CreateProcessW may write to the command line, so it gets the string's own buffer.
    const BOOL started = CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0,
                                        nullptr, nullptr, &si, &pi);
    // The child has its own copies; closing these before the check covers a failed start too.
    CloseHandle(si.hStdInput);
    CloseHandle(si.hStdOutput);
    CloseHandle(si.hStdError);
    if (!started)
        throw std::runtime_error("cannot start " + CliPath());
    WaitForSingleObject(pi.hProcess, INFINITE);
    DWORD status = 0;
    GetExitCodeProcess(pi.hProcess, &status);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return static_cast<int>(status);
}

#else

int Spawn(const std::vector<std::string>& args, const std::string& in, const std::string& out,
          const std::string& err) {
    const std::string path = CliPath();
    std::vector<char*> argv{const_cast<char*>(path.c_str())};
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid < 0)
        throw std::runtime_error("fork failed");
    if (pid == 0) {
        // Without O_CREAT the files have to exist already, which RunCli sees to.
        const int fds[3] = {open(in.c_str(), O_RDONLY), open(out.c_str(), O_WRONLY | O_TRUNC),
                            open(err.c_str(), O_WRONLY | O_TRUNC)};
        for (int i = 0; i < 3; ++i)
            dup2(fds[i], i);
        execv(path.c_str(), argv.data());
        // Reached only if execv fails. _exit skips the exit handlers and stream buffers copied
        // from the parent.
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // Death by a signal gives 128 plus its number, as in shells: 139 for signal 11.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

#endif

} // namespace

CliResult RunCli(const std::vector<std::string>& args, const std::string& input) {
    // The streams go through files: no pipe can fill up and stall either side.
    ScratchDir dir;
    const std::string in = dir.File("stdin"), out = dir.File("stdout"), err = dir.File("stderr");
    WriteBytes(in, input);
    WriteBytes(out, "");
    WriteBytes(err, "");
    const int status = Spawn(args, in, out, err);
    return {status, ReadBytes(out), ReadBytes(err)};
}

const char* ProjectVersion() {
    return TINTORA_VERSION;
}
