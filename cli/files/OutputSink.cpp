/*
 * Implements the three destinations behind OutputSink. The file sink opens its file on
 * construction and closes it in Finish. The standard output sink gathers everything through a
 * memory sink and writes it in one go. Line ends are converted by the file's text mode in the
 * first case and by MemorySink in the others.
 */
#include "files/OutputSink.h"

#include "CStdioFile.h"
#include "host/HostIo.h"

#include <cstdio>

namespace {

class FileSink : public OutputSink {
public:
    FileSink(const std::string& path, bool crlf)
        : m_file(path.c_str(), CStdioFile::modeCreate | CStdioFile::modeWrite |
                                   (crlf ? 0u : unsigned{CStdioFile::typeBinary})),
          m_crlf(crlf) {}
    void Write(const std::string& text) override {
        // This branch passes a C string, so it suits only text without NULs.
        if (m_crlf)
            m_file.WriteString(text.c_str());
        else
            m_file.Write(text.data(), text.size()); // a picture's raw bytes hold NULs
    }
    void Finish() override { m_file.Close(); }

private:
    CStdioFile m_file;
    bool m_crlf;
};

class MemorySink : public OutputSink {
public:
    MemorySink(bool crlf, std::string& bytes) : m_crlf(crlf), m_bytes(bytes) {}
    void Write(const std::string& text) override {
        if (!m_crlf) {
            m_bytes += text;
            return;
        }
        // "a\nb" appends "a" and CR LF, then finds no LF from 2 on and appends "b". A text ending
        // in LF leaves start at its size, which ends the loop.
        for (std::size_t start = 0; start < text.size();) {
            const std::size_t lf = text.find('\n', start);
            if (lf == std::string::npos) {
                m_bytes.append(text, start, std::string::npos);
                break;
            }
            m_bytes.append(text, start, lf - start).append("\r\n");
            start = lf + 1;
        }
    }
    void Finish() override {}

private:
    bool m_crlf;
    // Owned by the caller, and must outlive the sink.
    std::string& m_bytes;
};

// Held back until the whole input has converted: a redirected header is then either whole or
// not there at all, never cut off at a bad line.
class StdoutSink : public OutputSink {
public:
    explicit StdoutSink(bool crlf) : m_memory(crlf, m_bytes) { UseBinaryMode(stdout); }
    void Write(const std::string& text) override { m_memory.Write(text); }
    void Finish() override {
        std::fwrite(m_bytes.data(), 1, m_bytes.size(), stdout);
        std::fflush(stdout);
    }

private:
    // m_memory refers to this string, so it is declared first: constructed before m_memory and
    // destroyed after it.
    std::string m_bytes;
    MemorySink m_memory;
};

} // namespace

std::unique_ptr<OutputSink> MakeFileSink(const std::string& path, bool crlf) {
    return std::make_unique<FileSink>(path, crlf);
}

std::unique_ptr<OutputSink> MakeStdoutSink(bool crlf) {
    return std::make_unique<StdoutSink>(crlf);
}

std::unique_ptr<OutputSink> MakeMemorySink(bool crlf, std::string& bytes) {
    return std::make_unique<MemorySink>(crlf, bytes);
}
