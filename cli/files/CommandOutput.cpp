/*
 * Runs a command's writer against one of three sinks and turns the outcome into an exit status.
 * Finish is called only after the writer has returned true, so a failed writer leaves the sink
 * unfinished. In compare mode the sink fills a string, which is then checked byte for byte against
 * the file. A CFileException raised while opening, writing or finishing is caught here and
 * reported as text.
 */
#include "files/CommandOutput.h"

#include "CFileException.h"
#include "files/FileErrorText.h"
#include "files/InputFile.h"
#include "host/HostIo.h"
#include "messages/Messages.h"
#include "text/PrintableText.h"

#include <cerrno>
#include <memory>

namespace {

// The 1-based line where two texts first differ.
long FirstDifferentLine(const std::string& a, const std::string& b) {
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    long line = 1;
    // For "a\nb" and "a\nc", i stops at 2 with one LF before it, so the line is 2. When one text
    // begins the other, i stops at the shorter one's end.
    for (std::size_t j = 0; j < i; ++j)
        line += a[j] == '\n';
    return line;
}

// 0 when path holds exactly expected; else the reason on err and 1.
int CompareWithFile(const std::string& path, const std::string& expected, std::FILE* err) {
    std::FILE* in = IsFolder(path) ? nullptr : OpenForReading(path);
    if (!in) {
        const int error = IsFolder(path) ? EISDIR : errno;
        Report(err,
               error == ENOENT
                   ? ProgramMessage(Quoted(path) + " is missing (run without --check to write it)")
                   : CannotRead(path, error));
        return 1;
    }
    std::string actual;
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0)
        actual.append(buffer, n);
    const bool failed = std::ferror(in) != 0;
    // Saved before fclose, which may overwrite errno.
    const int error = errno;
    std::fclose(in);
    if (failed) {
        Report(err, CannotRead(path, error));
        return 1;
    }
    if (actual == expected)
        return 0;
    Report(err, ProgramMessage(Quoted(path) + " differs from what would be written, from line " +
                               std::to_string(FirstDifferentLine(actual, expected)) + " on"));
    return 1;
}

} // namespace

int WriteOutput(const OutputTarget& target, const std::function<bool(OutputSink&)>& write,
                std::FILE* err) {
    std::string held;
    try {
        // compare is tested before the path, so a check never opens the file for writing.
        std::unique_ptr<OutputSink> sink = target.compare ? MakeMemorySink(target.crlf, held)
                                           : target.path.empty()
                                               ? MakeStdoutSink(target.crlf)
                                               : MakeFileSink(target.path, target.crlf);
        if (!write(*sink))
            return 1;
        sink->Finish();
    } catch (const CFileException& e) {
        Report(err, ProgramMessage(DescribeFileError(e)));
        return 1;
    }
    return target.compare ? CompareWithFile(target.path, held, err) : 0;
}

int WriteOutputText(const OutputTarget& target, const std::string& text, std::FILE* err) {
    return WriteOutput(
        target,
        [&](OutputSink& sink) {
            sink.Write(text);
            return true;
        },
        err);
}
