#pragma once

#include "files/OutputSink.h"

#include <cstdio>
#include <functional>
#include <string>

// Where a command's text goes.
struct OutputTarget {
    std::string path;     // -o FILE, replaced whole or not at all; empty: standard output
    bool crlf = false;    // every line end written as CR LF
    bool compare = false; // --check: nothing written; path must hold the text already
};

// Opens the target and has write put the text into it. write returns false when it fails,
// its message already reported; then no byte reaches the target, and a file keeps its old
// content. A file that cannot be written is reported on err. With compare, the text is held in
// memory and compared with the file: the first line that differs is reported.
// Returns the command's exit status: 0, or 1 for any failure or difference.
int WriteOutput(const OutputTarget& target, const std::function<bool(OutputSink&)>& write,
                std::FILE* err);

// WriteOutput of a text made whole beforehand (a font, a PNG).
int WriteOutputText(const OutputTarget& target, const std::string& text, std::FILE* err);
