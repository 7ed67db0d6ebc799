#pragma once

#include <string>
#include <vector>

// The tables of options and commands in plain words and lists, as the shell completions and
// the checks of the docs read them.

struct OptionInfo {
    std::string name;                  // the long form, without "--"
    char shortName;                    // 0 when there is none
    bool takesValue;                   // --name VALUE or --name=VALUE
    bool valueOptional;                // only --name=VALUE
    std::string valueName;             // "FILE", "NAME", ...; empty when the help lists the words
    std::vector<std::string> words;    // the values it takes; empty: any
    bool standalone;                   // also in place of a command, and with every command
    std::vector<std::string> commands; // the commands it goes with (the standalone: all)
    std::string help;                  // one line, for a shell's menu
};
std::vector<OptionInfo> DescribeOptions();

struct CommandInfo {
    std::string name;
    std::string operand;              // "COLOUR", "PALETTE"
    bool oneOperand;                  // else one or more
    bool operandIsFile;               // shells complete it as a file name
    std::vector<std::string> options; // the long names of the options it takes, in help order
    std::string usage;                // its usage line, unwrapped
};
std::vector<CommandInfo> DescribeCommands();
