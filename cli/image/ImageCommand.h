#pragma once

#include "color/CodeOptions.h"
#include "header/HeaderCommand.h"
#include "image/ImageOptions.h"

#include <cstdio>
#include <string>
#include <vector>

// image takes of header's options the include guard (--guard) and --check.

// What the options cannot do together, as a usage error; empty when they can. output: -o's
// FILE, empty for standard output.
std::string ImageOptionsError(const std::vector<std::string>& pictures, const CodeOptions& code,
                              const HeaderOptions& header, const ImageOptions& image,
                              const std::string& output);

// Reads every picture, then writes their arrays into one file (or standard output when output
// is empty). Bad input or a file that cannot be read or written: "FILE: what" on err and
// status 1, and nothing is written (an output file keeps what it held). With --check, writes
// nothing: 0 when the output file holds exactly what would be written, else 1 and why.
int RunImage(const std::vector<std::string>& pictures, const std::string& output,
             const CodeOptions& code, const HeaderOptions& header, const ImageOptions& image,
             std::FILE* err);
