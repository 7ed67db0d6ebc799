#pragma once

#include "support/Table.h"

#include <string>
#include <string_view>

struct CommandLine;

enum class Operands { One, OneOrMore };

struct Command {
    std::string_view name;
    std::string_view operand; // what the usage calls its operands: "COLOUR", "PALETTE"
    Operands count;
    bool operandIsFile;       // shells complete it as a file name
    std::string_view options; // the options it takes, by name; --help, --version go with all
    bool usageSaysOptions;    // its usage line says [OPTIONS]: too many to list there
    std::string_view summary; // --help's words for it; {palette forms} stands for their list
    // What its options cannot take together, as a usage error (empty: none); null: no check.
    std::string (*check)(const CommandLine& line);
    int (*run)(const CommandLine& line); // the exit status
};

// The commands, in the order --help lists them.
Table<Command> Commands();

const Command* FindCommand(std::string_view name);

// Whether the command takes the option (by its long name).
bool TakesOption(const Command& command, std::string_view option);
