#include "HeaderCommand.h"

#include "CStdioFile.h"
#include "FileErrorText.h"
#include "HeaderFile.h"
#include "HostIo.h"
#include "MacroNames.h"
#include "PaletteReader.h"

#include <cerrno>
#include <cstring>
#include <memory>

namespace {

// Where the header's text goes; every text ends its lines with a single LF.
class HeaderSink {
public:
    virtual ~HeaderSink() = default;
    virtual void Write(const char* text) = 0;
    // The output is complete. Without this call a file keeps its old content.
    virtual void Finish() = 0;
};

// A file, replaced whole at Finish by CStdioFile.
class FileSink : public HeaderSink {
public:
    FileSink(const std::string& path, bool crlf)
        : m_file(path.c_str(), CStdioFile::modeCreate | CStdioFile::modeWrite |
                                   (crlf ? 0u : unsigned{CStdioFile::typeBinary})) {}
    void Write(const char* text) override { m_file.WriteString(text); }
    void Finish() override { m_file.Close(); }

private:
    CStdioFile m_file;
};

// Standard output, written as it comes.
class StdoutSink : public HeaderSink {
public:
    explicit StdoutSink(bool crlf) : m_crlf(crlf) { UseBinaryMode(stdout); }
    void Write(const char* text) override {
        for (const char* p = text; *p; ++p) {
            if (*p == '\n' && m_crlf)
                std::putc('\r', stdout);
            std::putc(*p, stdout);
        }
    }
    void Finish() override { std::fflush(stdout); }

private:
    bool m_crlf;
};

std::string CommentFor(Rgb888 c) {
    return " /* " + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + " */\n";
}

// Reads and writes until the palette ends; false with the message on the first error.
bool Convert(const HeaderOptions& options, PaletteReader& reader, HeaderSink& sink,
             const std::string& guard) {
    if (!guard.empty())
        sink.Write(("#ifndef " + guard + "\n#define " + guard + "\n\n").c_str());
    MacroNames names(options.prefix, options.sanitize);
    PaletteEntry entry;
    std::string macro, error;
    while (reader.Next(entry)) {
        if (!names.Take(entry.name, entry.line, macro, error)) {
            reader.Fail(entry.line, error);
            return false;
        }
        const std::uint16_t code = EncodeColor(entry.colour, options.rule, options.layout);
        CString line = FormatHeaderLine(CString(macro.data(), static_cast<int>(macro.size())), code);
        if (options.comment) {
            std::string commented(line.GetString(), line.GetLength() - 1);
            commented += CommentFor(entry.colour);
            sink.Write(commented.c_str());
        } else {
            sink.Write(line);
        }
    }
    if (reader.Failed())
        return false;
    if (!guard.empty())
        sink.Write(("\n#endif /* " + guard + " */\n").c_str());
    return true;
}

} // namespace

std::string GuardForPath(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    return SanitizeName(slash == std::string::npos ? path : path.substr(slash + 1));
}

int RunHeader(const HeaderOptions& options, std::FILE* err) {
    const bool fromStdin = options.palette == "-";
    std::FILE* in = fromStdin ? stdin : OpenForReading(options.palette);
    if (!in) {
        std::fprintf(err, "tintora-cli: cannot read '%s': %s\n", options.palette.c_str(),
                     std::strerror(errno));
        return 1;
    }
    if (fromStdin)
        UseBinaryMode(stdin);
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> closer(fromStdin ? nullptr : in, &std::fclose);

    std::string guard;
    if (options.guard)
        guard = options.guardName.empty() ? GuardForPath(options.output) : options.guardName;

    PaletteReader reader(in, fromStdin ? "<stdin>" : options.palette);
    try {
        std::unique_ptr<HeaderSink> sink;
        if (options.output.empty())
            sink = std::make_unique<StdoutSink>(options.crlf);
        else
            sink = std::make_unique<FileSink>(options.output, options.crlf);
        if (!Convert(options, reader, *sink, guard)) {
            std::fprintf(err, "%s\n", reader.Error().c_str());
            return 1;
        }
        sink->Finish();
    } catch (const CFileException& e) {
        std::fprintf(err, "tintora-cli: %s\n", DescribeFileError(e).c_str());
        return 1;
    }
    if (options.output.empty() && std::ferror(stdout)) {
        std::fprintf(err, "tintora-cli: cannot write to standard output\n");
        return 1;
    }
    return 0;
}
