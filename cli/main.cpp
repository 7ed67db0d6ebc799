// tintora-cli: colour codes and #define headers from the command line.
#include "CException.h"
#include "ColorText.h"
#include "CommandLine.h"
#include "HeaderCommand.h"
#include "HostIo.h"
#include "PreviewCommand.h"
#include "TerminalSwatch.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

namespace {

// The colour a display shows for a code.
Rgb888 Shown(const HeaderOptions& o, std::uint32_t code) {
    PixelFields fields;
    UnpackPixel(*o.format, o.pixel, code, fields);
    return ShownColor(*o.format, fields);
}

int RunCode(const CommandLine& line) {
    const HeaderOptions& o = line.options;
    std::vector<Rgb888> colors;
    for (const std::string& text : line.operands) {
        Rgb888 color;
        std::string error;
        if (!ParseColor(text, color, error)) {
            std::fprintf(stderr, "tintora-cli: %s\n", error.c_str());
            return 1;
        }
        colors.push_back(color);
    }
    const bool swatches = ShowSwatches(line.color);
    for (Rgb888 color : colors) {
        const std::uint32_t code = EncodePixel(*o.format, o.pixel, color);
        const std::string given =
            swatches ? TerminalSwatch(color) + TerminalSwatch(Shown(o, code)) + " " : "";
        std::printf("%s%s\n", given.c_str(), FormatCode(code, *o.format, o.decimal).c_str());
    }
    return 0;
}

int RunDecode(const CommandLine& line) {
    const HeaderOptions& o = line.options;
    std::vector<PixelFields> decoded;
    for (const std::string& text : line.operands) {
        std::uint32_t code = 0;
        std::string error;
        PixelFields fields;
        if (!ParseCode(text, *o.format, o.pixel, code, error)) {
            std::fprintf(stderr, "tintora-cli: %s\n", error.c_str());
            return 1;
        }
        UnpackPixel(*o.format, o.pixel, code, fields);
        decoded.push_back(fields);
    }
    const bool swatches = ShowSwatches(line.color);
    for (const PixelFields& fields : decoded) {
        const std::string shown =
            swatches ? TerminalSwatch(ShownColor(*o.format, fields)) + " " : "";
        std::printf("%s%s\n", shown.c_str(), FormatDecoded(*o.format, fields).c_str());
    }
    return 0;
}

int Run(const std::vector<std::string>& args) {
    CommandLine line;
    std::string error;
    if (!ParseCommandLine(args, line, error)) {
        std::fprintf(stderr, "tintora-cli: %s\nTry 'tintora-cli --help' for more information.\n",
                     error.c_str());
        return 2;
    }
    switch (line.command) {
    case Command::Help:
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    case Command::Version:
        std::printf("tintora-cli %s\n", TINTORA_VERSION);
        return 0;
    case Command::Code:
        return RunCode(line);
    case Command::Decode:
        return RunDecode(line);
    case Command::Header:
        return RunHeader(line.options, stderr);
    case Command::Preview:
        return RunPreview(line.options, stderr);
    }
    return 2;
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
        std::fprintf(stderr, "tintora-cli: out of memory\n");
        return 1;
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "tintora-cli: out of memory\n");
        return 1;
    }
    // Any write to standard output that failed, not only the last, fails the command.
    const bool flushed = std::fflush(stdout) == 0;
    if ((!flushed || std::ferror(stdout)) && status == 0) {
        std::fprintf(stderr, "tintora-cli: cannot write to standard output: %s\n",
                     std::strerror(errno));
        return 1;
    }
    return status;
}
