#pragma once

#include "color/CodeOptions.h"
#include "color/TerminalSwatch.h"
#include "files/OutputOptions.h"
#include "font/FontOptions.h"
#include "header/HeaderCommand.h"
#include "image/ImageOptions.h"
#include "inks/InkOptions.h"

#include <string>
#include <vector>

struct Command;

// What the command line asks for.
struct CommandLine {
    enum class Asked { Help, Version, Command };
    Asked asked = Asked::Help;
    const Command* command = nullptr; // the row of the command asked for
    CodeOptions code;
    ColorWhen color = ColorWhen::Auto; // swatches before code's and decode's lines
    InkOptions inks;                   // header, image, preview
    OutputOptions output;              // -o, --eol, --check, --guard
    HeaderOptions header;
    ImageOptions image;                // image, and preview of a picture
    FontOptions font;                  // font
    std::string as;                    // --as as given: image's forms and font's share it
    std::vector<std::string> operands; // colours, codes, the palette
};

// Conventional Unix syntax: the command, then options and operands in any order; "--"
// ends the options, "-" is an operand; --help or --version also in place of the command.
// The commands, their operands and options come from their tables (Commands(), Options()).
// false with error for a usage error.
bool ParseCommandLine(const std::vector<std::string>& args, CommandLine& line, std::string& error);
