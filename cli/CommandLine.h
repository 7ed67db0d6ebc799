#pragma once

#include "HeaderCommand.h"
#include "TerminalSwatch.h"

#include <string>
#include <vector>

enum class Command { Help, Version, Code, Decode, Header, Preview };

struct CommandLine {
    Command command = Command::Help;
    HeaderOptions options;             // format, rule and layout serve code and decode too
    ColorWhen color = ColorWhen::Auto; // swatches before code's and decode's lines
    std::vector<std::string> operands; // colours or codes
};

// Conventional Unix syntax: the command, then options and operands in any order; "--"
// ends the options, "-" is an operand; --help or --version also in place of the command.
// false with error for a usage error.
bool ParseCommandLine(const std::vector<std::string>& args, CommandLine& line, std::string& error);

// The --help text, made from the option table.
std::string UsageText();

// The option table as the completions of the shells need it.
struct OptionInfo {
    std::string name;                  // the long form, without "--"
    char shortName;                    // 0 when there is none
    bool takesValue;                   // --name VALUE or --name=VALUE
    bool valueOptional;                // only --name=VALUE
    std::string valueName;             // "FILE", "NAME", ...; empty when words lists the values
    std::vector<std::string> words;    // the values it takes; empty: any
    std::vector<std::string> commands; // the commands it goes with
    std::string help;                  // one line
};
std::vector<OptionInfo> DescribeOptions();

// "code", "decode", "header", "preview"
std::vector<std::string> CommandNames();
