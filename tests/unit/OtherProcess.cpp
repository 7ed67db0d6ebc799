/*
 * Makes a second process hold a file, so that tests can meet a file that is in use elsewhere. On
 * Windows the constructor starts the running executable again with a flag, and
 * RunAsFileHolderIfAsked does the holding in that child. On POSIX the constructor forks, and the
 * child never returns from it. Either way construction succeeds only after the child has reported
 * its hold, and the destructor releases the child and waits for it to end.
 */
#include "OtherProcess.h"

#include <stdexcept>
#include <string>

#ifdef _WIN32
#include <windows.h>

namespace {
constexpr char kHoldFlag[] = "--hold-file";
}

// The child opens the file with share mode 0, signals "ready" and holds it until "release".
struct FileHeldByOtherProcess::Impl {
    PROCESS_INFORMATION process{};
    HANDLE ready = nullptr;
    HANDLE release = nullptr;
};

FileHeldByOtherProcess::FileHeldByOtherProcess(const std::string& path) : m_impl(new Impl) {
    const std::string tag =
        std::to_string(GetCurrentProcessId()) + "-" + std::to_string(GetTickCount());
    const std::string readyName = "tintora-ready-" + tag, releaseName = "tintora-release-" + tag;
    // Both events exist before the child starts, since it only opens them by name. They are
    // manual-reset, so a signal sent before the other side waits is not lost.
    m_impl->ready = CreateEventA(nullptr, TRUE, FALSE, readyName.c_str());
    m_impl->release = CreateEventA(nullptr, TRUE, FALSE, releaseName.c_str());
    char self[MAX_PATH];
    GetModuleFileNameA(nullptr, self, MAX_PATH);
    std::string command = std::string("\"") + self + "\" " + kHoldFlag + " \"" + path + "\" " +
                          readyName + " " + releaseName;
    STARTUPINFOA si{};
    si.cb = sizeof si;
    if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si,
                        &m_impl->process))
        throw std::runtime_error("cannot start the file holder");
    // Waiting on the process too ends the wait at once when the child exits early, as it does with
    // code 1 if the file cannot be opened.
    HANDLE waits[] = {m_impl->ready, m_impl->process.hProcess};
    if (WaitForMultipleObjects(2, waits, FALSE, 30000) != WAIT_OBJECT_0)
        throw std::runtime_error("the file holder did not open the file");
}

FileHeldByOtherProcess::~FileHeldByOtherProcess() {
    SetEvent(m_impl->release);
    WaitForSingleObject(m_impl->process.hProcess, 30000);
    CloseHandle(m_impl->process.hProcess);
    CloseHandle(m_impl->process.hThread);
    CloseHandle(m_impl->ready);
    CloseHandle(m_impl->release);
}

bool RunAsFileHolderIfAsked(int argc, char** argv) {
    if (argc != 5 || std::string(argv[1]) != kHoldFlag)
        return false;
    HANDLE file = CreateFileA(argv[2], GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        ExitProcess(1);
    HANDLE ready = OpenEventA(EVENT_MODIFY_STATE, FALSE, argv[3]);
    HANDLE release = OpenEventA(SYNCHRONIZE, FALSE, argv[4]);
    SetEvent(ready);
    // The limit lets the child end even if the parent dies without signalling.
    WaitForSingleObject(release, 60000);
    CloseHandle(file);
    return true;
}

#else
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

// The child takes an exclusive lock, reports through a pipe and holds it until the other
// pipe closes.
struct FileHeldByOtherProcess::Impl {
    pid_t child = -1;
    int releaseWrite = -1;
};

FileHeldByOtherProcess::FileHeldByOtherProcess(const std::string& path) : m_impl(new Impl) {
    int ready[2], release[2];
    if (pipe(ready) != 0 || pipe(release) != 0)
        throw std::runtime_error("pipe");
    m_impl->child = fork();
    if (m_impl->child == 0) {
        close(ready[0]);
        // Were this write end left open here, the read below would never see end of file.
        close(release[1]);
        const int fd = open(path.c_str(), O_RDWR | O_CREAT, 0666);
        char ok = (fd >= 0 && flock(fd, LOCK_EX) == 0) ? 'y' : 'n';
        if (write(ready[1], &ok, 1) != 1)
            _exit(1);
        char byte;
        while (read(release[0], &byte, 1) > 0) {
        }
        _exit(0);
    }
    // With this copy closed, a child that dies before reporting gives the read an end of file
    // instead of blocking it.
    close(ready[1]);
    close(release[0]);
    m_impl->releaseWrite = release[1];
    char ok = 'n';
    const bool reported = read(ready[0], &ok, 1) == 1;
    close(ready[0]);
    if (!reported || ok != 'y')
        throw std::runtime_error("the file holder did not lock the file");
}

FileHeldByOtherProcess::~FileHeldByOtherProcess() {
    // Closing comes first: the child exits on this end of file, and waitpid would otherwise block.
    close(m_impl->releaseWrite);
    waitpid(m_impl->child, nullptr, 0);
}

bool RunAsFileHolderIfAsked(int, char**) {
    return false;
}
#endif
