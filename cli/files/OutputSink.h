#pragma once

#include <memory>
#include <string>

// Where a command's text goes (a header, a sheet); every text ends its lines with a single LF,
// which the sink turns into CR LF when asked to.
class OutputSink {
public:
    virtual ~OutputSink() = default;
    virtual void Write(const std::string& text) = 0;
    // The output is complete. Without this call a file keeps its old content.
    virtual void Finish() = 0;
};

// FILE, replaced whole at Finish through the window program's file layer; raises
// CFileException.
std::unique_ptr<OutputSink> MakeFileSink(const std::string& path, bool crlf);

// Standard output in binary mode, written at Finish, so an error writes nothing.
std::unique_ptr<OutputSink> MakeStdoutSink(bool crlf);

// Kept in memory, for comparing with a file.
std::unique_ptr<OutputSink> MakeMemorySink(bool crlf, std::string& bytes);
