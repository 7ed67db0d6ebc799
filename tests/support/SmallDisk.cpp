/*
 * Provides a folder where large writes fail, through a mounted disk on Windows builds and a
 * file-size limit elsewhere. m_folder is set last, so a non-empty Folder() means the setup
 * succeeded.
 */
#include "SmallDisk.h"

#include "ScratchDir.h"

#include <cstdlib>
#include <filesystem>
#include <random>

#ifdef _WIN32

struct SmallDisk::Impl {};

SmallDisk::SmallDisk() {
    const char* mount = std::getenv("TINTORA_SMALL_DISK");
    if (!mount || !*mount) {
        m_why =
            "no small disk: TINTORA_SMALL_DISK is not set (the test command mounts one as root)";
        return;
    }
    std::string folder =
        std::string("Z:") + mount + "/tintora-" + std::to_string(std::random_device()());
    for (char& c : folder)
        if (c == '/')
            c = '\\';
    MakeFolder(folder);
    m_folder = folder;
}

SmallDisk::~SmallDisk() {
    if (!m_folder.empty())
        RemoveFolder(m_folder);
}

#else

#include <csignal>
#include <sys/resource.h>

// The limit turns a write past it into EFBIG instead of a signal.
struct SmallDisk::Impl {
    ScratchDir dir;
    rlimit old{};
    void (*oldHandler)(int) = nullptr;
};

SmallDisk::SmallDisk() : m_impl(new Impl) {
    getrlimit(RLIMIT_FSIZE, &m_impl->old);
    m_impl->oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = m_impl->old;
    // The hard limit stays as it was, so the destructor may raise the soft one again without
    // privileges.
    limit.rlim_cur = kRoom;
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) {
        m_why = "cannot limit the file size";
        return;
    }
    m_folder = m_impl->dir.Path();
}

SmallDisk::~SmallDisk() {
    // The body runs before m_impl is destroyed, so the limit is put back before the scratch folder
    // is removed.
    setrlimit(RLIMIT_FSIZE, &m_impl->old);
    std::signal(SIGXFSZ, m_impl->oldHandler);
}

#endif
