#pragma once

#include "files/CommandOutput.h"

#include <string>

// --eol: each command's own line ends unless asked.
enum class LineEnds { Default, Lf, Crlf };

// -o, --eol, --check and --guard: where a command's text goes and what frames it, as header,
// image and preview take them.
struct OutputOptions {
    std::string path;                 // -o FILE; empty: standard output
    LineEnds eol = LineEnds::Default; // --eol
    bool check = false;               // --check: compare with path instead of writing it
    bool guard = false;               // --guard
    std::string guardName;            // --guard=NAME; empty: from path's file name

    // Where the text goes: lines end in CR LF as --eol says, else as crlfByDefault.
    OutputTarget Target(bool crlfByDefault) const;
};

// What --check cannot do, as a usage error; empty when nothing. written: what is compared
// ("header").
std::string OutputOptionsError(const OutputOptions& output, const std::string& written);
