#pragma once

#include "HeaderCommand.h"
#include "Rgb565Rules.h"

#include <string>
#include <vector>

enum class Command { Help, Version, Code, Decode, Header };

struct CommandLine {
    Command command = Command::Help;
    HeaderOptions options;             // rule and layout serve code and decode too
    std::vector<std::string> operands; // colours or codes
};

// Conventional Unix syntax: the command, then options and operands in any order; "--"
// ends the options, "-" is an operand; --help or --version also in place of the command.
// false with error for a usage error.
bool ParseCommandLine(const std::vector<std::string>& args, CommandLine& line, std::string& error);

// The --help text, made from the option table.
std::string UsageText();
