// tintora-cli: colour codes and #define headers from the command line.
#include "CException.h"
#include "commandline/CommandLine.h"
#include "commandline/CommandLineTables.h"
#include "commandline/UsageText.h"
#include "host/HostIo.h"
#include "messages/Messages.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

namespace {

int Run(const std::vector<std::string>& args) {
    CommandLine line;
    std::string error;
    if (!ParseCommandLine(args, line, error)) {
        Report(stderr, ProgramMessage(error));
        std::fputs("Try 'tintora-cli --help' for more information.\n", stderr);
        return 2;
    }
    switch (line.asked) {
    case CommandLine::Asked::Help:
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    case CommandLine::Asked::Version:
        std::printf("tintora-cli %s\n", TINTORA_VERSION);
        return 0;
    case CommandLine::Asked::Command:
        break;
    }
    return line.command->run(line);
}

} // namespace

int main(int argc, char** argv) {
    // A large palette can bring a warning a line; unbuffered, each would cost system calls.
    static char errBuffer[1 << 16];
    std::setvbuf(stderr, errBuffer, _IOFBF, sizeof errBuffer);
    int status = 1;
    try {
        status = Run(ProgramArguments(argc, argv));
    } catch (const CMemoryException&) {
        Report(stderr, ProgramMessage("out of memory"));
        return 1;
    } catch (const std::bad_alloc&) {
        Report(stderr, ProgramMessage("out of memory"));
        return 1;
    }
    // Any write to standard output that failed, not only the last, fails the command.
    const bool flushed = std::fflush(stdout) == 0;
    const int error = errno;
    if ((!flushed || std::ferror(stdout)) && status == 0) {
        Report(stderr, ProgramMessage(std::string("cannot write to standard output: ") +
                                      std::strerror(error)));
        return 1;
    }
    return status;
}
