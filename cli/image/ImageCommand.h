#pragma once

#include "color/CodeOptions.h"
#include "files/OutputOptions.h"
#include "image/ImageOptions.h"
#include "inks/InkOptions.h"

#include <cstdio>
#include <string>
#include <vector>

// What the options cannot do together, as a usage error; empty when they can.
std::string ImageOptionsError(const std::vector<std::string>& pictures, const CodeOptions& code,
                              const InkOptions& inks, const ImageOptions& image,
                              const OutputOptions& output);

// Reads every picture, then writes their arrays into one file (or standard output when output
// has none). Bad input or a file that cannot be read or written: "FILE: what" on err and
// status 1, and nothing is written (an output file keeps what it held). With --check, writes
// nothing: 0 when the output file holds exactly what would be written, else 1 and why.
int RunImage(const std::vector<std::string>& pictures, const CodeOptions& code,
             const InkOptions& inks, const ImageOptions& image, const OutputOptions& output,
             std::FILE* err);
