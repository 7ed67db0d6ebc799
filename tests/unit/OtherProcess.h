#pragma once

#include <memory>
#include <string>

// Another process that holds a file open with no sharing (an exclusive lock on POSIX)
// until this object is destroyed.
class FileHeldByOtherProcess {
public:
    explicit FileHeldByOtherProcess(const std::string& path);
    ~FileHeldByOtherProcess();

    struct Impl;

private:
    std::unique_ptr<Impl> m_impl;
};

// Handles the command line of the child process; returns true when this process is one.
bool RunAsFileHolderIfAsked(int argc, char** argv);
