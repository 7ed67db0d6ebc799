#pragma once

#include "color/CodeOptions.h"
#include "files/OutputOptions.h"
#include "header/HeaderStyles.h"
#include "header/HeaderText.h"
#include "inks/InkOptions.h"

#include <cstdio>
#include <string>

// What the header command takes beside the code, ink and output options.
struct HeaderOptions {
    const HeaderStyle* style = &HeaderStyles()[0];
    std::string prefix;
    CommentForm comment = CommentForm::None;
    bool sanitize = false;
};

// What the options cannot take together, as a usage error; empty when nothing.
std::string HeaderOptionsError(const HeaderOptions& header, const CodeOptions& code,
                               const InkOptions& inks, const OutputOptions& output);

// Streams the palette into the header (RunPaletteCommand): to output's file, or standard output
// when it has none. Repairs and notes as warnings on err. With check, writes nothing: 0 when
// the file holds exactly the header, else 1 and why. With a panel, each colour's nearest ink's
// code.
int RunHeader(const std::string& palette, const CodeOptions& code, const HeaderOptions& header,
              const InkOptions& inks, const OutputOptions& output, std::FILE* err);
