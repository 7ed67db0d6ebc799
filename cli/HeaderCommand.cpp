/*
 * Turns a palette into a header, entry by entry, or checks that an existing file already holds
 * that header. RunHeader opens the input, settles the include guard and picks a sink; Convert then
 * loops over the reader and passes each macro and its code to the sink as text. Both jobs take
 * this same path: for a check the sink fills a string, which is compared with the file afterwards.
 * Bad palette input is reported through the reader, a CFileException by the catch, and both end in
 * status 1.
 */
#include "HeaderCommand.h"

#include "ColorText.h"
#include "FileErrorText.h"
#include "HeaderLegend.h"
#include "HeaderSink.h"
#include "HostIo.h"
#include "IdentifierRules.h"
#include "MacroNames.h"
#include "PaletteInput.h"
#include "PaletteReader.h"
#include "PrintableText.h"
#include "SanitizedName.h"
#include "SharedCodes.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// Reads and writes until the palette ends; false with the message on the first error.
bool Convert(const HeaderOptions& options, PaletteReader& reader, HeaderSink& sink,
             const std::string& guard, const std::string& source,
             const PaletteReader::WarningSink& warn, long& entries) {
    const PixelFormat& format = *options.format;
    HeaderText text(options.style, options.comment, guard, format, options.pixel, options.decimal,
                    HeaderLegend(options, source));
    sink.Write(text.Begin());
    MacroNames names(options.prefix, options.sanitize, options.style == HeaderStyle::Rust);
    // The guard is itself a macro in the header, so its name is reserved before the first entry is
    // taken.
    if (!guard.empty())
        names.ReserveGuard(guard);
    SharedCodes shared;
    PaletteEntry entry;
    std::string macro, error, warning;
    std::vector<std::string> warnings;
    while (reader.Next(entry)) {
        warnings.clear();
        if (!names.Take(entry, macro, warnings, error)) {
            // The reader keeps the error text that RunHeader prints, so a refused name is handed
            // to it with its line.
            reader.Fail(entry.line, error);
            return false;
        }
        for (const std::string& what : warnings)
            warn(entry.line, what);
        const std::uint32_t code = EncodePixel(format, options.pixel, entry.color, entry.alpha);
        if (shared.Note(code, macro, entry.line, entry.color, entry.alpha,
                        FormatCode(code, format, options.decimal), warning))
            warn(entry.line, warning);
        sink.Write(text.Entry(macro, code, entry.color));
        ++entries;
    }
    // Next returns false both at the end and on an error; the closing text may follow only a
    // palette read to its end.
    if (reader.Failed())
        return false;
    sink.Write(text.End());
    return true;
}

// The 1-based line where two texts first differ.
long FirstDifferentLine(const std::string& a, const std::string& b) {
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    long line = 1;
    for (std::size_t j = 0; j < i; ++j)
        line += a[j] == '\n';
    return line;
}

// 0 when path holds exactly expected; else the reason on err and 1.
int CompareWithFile(const std::string& path, const std::string& expected, std::FILE* err) {
    std::FILE* in = IsFolder(path) ? nullptr : OpenForReading(path);
    if (!in) {
        const int error = IsFolder(path) ? EISDIR : errno;
        if (error == ENOENT)
            std::fprintf(err, "tintora-cli: %s is missing (run without --check to write it)\n",
                         Quoted(path).c_str());
        else
            std::fprintf(err, "%s\n", CannotRead(path, error).c_str());
        return 1;
    }
    std::string actual;
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0)
        actual.append(buffer, n);
    // fread gives 0 at the end and on an error alike, so ferror decides. errno is saved before
    // fclose, which may change it.
    const bool failed = std::ferror(in) != 0;
    const int error = errno;
    std::fclose(in);
    if (failed) {
        std::fprintf(err, "%s\n", CannotRead(path, error).c_str());
        return 1;
    }
    if (actual == expected)
        return 0;
    std::fprintf(err, "tintora-cli: %s differs from what would be written, from line %ld on\n",
                 Quoted(path).c_str(), FirstDifferentLine(actual, expected));
    return 1;
}

} // namespace

std::string GuardForPath(const std::string& path) {
    const std::string guard = SanitizedName(FileNameOf(path));
    // A guard that came out as EOF, a C library name, would become HEADER_EOF. The false leaves
    // Rust's own keywords out of the test.
    return FindNameProblem(guard, false) == NameProblem::None ? guard : "HEADER_" + guard;
}

int RunHeader(const HeaderOptions& options, std::FILE* err) {
    const PaletteInput input(options.palette);
    if (!input.Stream()) {
        std::fprintf(err, "%s\n", input.Error().c_str());
        return 1;
    }

    std::string guard;
    if (options.guard)
        guard = options.guardName.empty() ? GuardForPath(options.output) : options.guardName;

    const std::string& displayName = input.DisplayName();
    const PaletteReader::WarningSink warn = [&](long line, const std::string& what) {
        std::fprintf(err, "%s:%ld: warning: %s\n", displayName.c_str(), line, what.c_str());
    };
    PaletteReader reader(input.Stream(), displayName, warn, options.format->alpha != 0);
    std::string expected;
    long entries = 0;
    try {
        // check is tested first, so it wins over either kind of output. expected is declared
        // outside the try because the comparison reads it after the sink is gone.
        std::unique_ptr<HeaderSink> sink = options.check ? MakeMemorySink(options.crlf, expected)
                                           : options.output.empty()
                                               ? MakeStdoutSink(options.crlf)
                                               : MakeFileSink(options.output, options.crlf);
        if (!Convert(options, reader, *sink, guard, FileNameOf(options.palette), warn, entries)) {
            std::fprintf(err, "%s\n", reader.Error().c_str());
            return 1;
        }
        if (entries == 0)
            std::fprintf(err, "%s: warning: no colours in the palette; the header holds none\n",
                         displayName.c_str());
        // Reached only after a full conversion; the failure return above leaves without Finish.
        sink->Finish();
    } catch (const CFileException& e) {
        std::fprintf(err, "tintora-cli: %s\n", DescribeFileError(e).c_str());
        return 1;
    }
    if (options.check)
        return CompareWithFile(options.output, expected, err);
    return 0;
}
