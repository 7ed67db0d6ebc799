#pragma once

#include "tables/Table.h"

#include <string>
#include <string_view>
#include <vector>

// The tables of the command line: its options and its commands. Both live in one file, so
// that an option, which the commands that take it name, is one place to change.

struct CommandLine;

enum class Value { None, Required, Optional };

// Sets the option's value in the command line; false with error for a value it cannot take.
using Setter = bool (*)(const std::string& value, CommandLine& line, std::string& error);

// The words an option's value is one of, in the order the help lists them; the parser refuses
// any other value before the setter sees it.
using Words = std::vector<std::string_view> (*)();

struct Option {
    const char* name; // the long form, without "--"
    char shortName;   // 0 when there is none
    Value value;
    const char* valueName; // in usage lines and the help: "F", "RULE", "FILE"
    Words words;           // null: any value
    bool wordsInHelp;      // the help's left column shows the words: "--rule floor|shift|round"
    bool afterOperands;    // usage lines give it after the operands: "PALETTE [-o FILE]"
    bool standalone;       // also in place of a command, and with every command
    Setter set;
    const char* help; // the help's right column; a '\n' goes on in the next line
    const char* menu; // the shells' menus, where no list follows; null: the help in one line
};

// The options, in the order the help lists them. Which command takes which: the commands say.
Table<Option> Options();

const Option* FindLongOption(std::string_view name);
const Option* FindShortOption(char shortName);

// "a, b or c"
std::string Alternatives(const std::vector<std::string_view>& words);

enum class Operands { None, One, OneOrMore };

struct Command {
    std::string_view name;
    std::string_view operand; // what the usage calls its operands: "COLOUR", "PALETTE"; none: ""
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
