#pragma once

#include "commandline/Describe.h"

#include <string>
#include <vector>

// What a shell completes for tintora-cli, gathered from the tables of commands and options, so
// that a new command or option needs no change here.
struct CommandCompletion {
    std::string name;                // "header"
    std::vector<OptionInfo> options; // the options that go with it, in the help's order
    std::string operand;             // its operands' name in the usage: "PALETTE"
    bool fileOperands;               // the operands are files
};

struct CompletionTable {
    std::vector<OptionInfo> options;    // every option, in the help's order
    std::vector<OptionInfo> standalone; // the options that also stand in place of a command
    std::vector<CommandCompletion> commands;
};

// false with error when a name or word is not a plain word, which the scripts do not quote.
bool MakeCompletionTable(CompletionTable& table, std::string& error);

// The option as typed: "--output" and "-o"; "--guard=" too when its value is optional (it
// then follows only after '=').
std::vector<std::string> Spellings(const OptionInfo& option);

// Its value names a file: -o FILE.
bool CompletesFiles(const OptionInfo& option);
