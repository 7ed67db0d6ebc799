/*
 * Gathers the option and command descriptions into one table and refuses them when an option name,
 * one of its words or a command name holds a character the scripts would have to quote. Options
 * are checked and copied first; each command then gets its own copies of the options that list it.
 * When the result is false the table is only partly filled, so use it only after true.
 */
#include "completions/CompletionTable.h"

#include <algorithm>
#include <cctype>

namespace {

bool IsPlainWord(const std::string& word) {
    if (word.empty())
        return false;
    // The cast matters: isalnum is undefined for a negative char.
    for (char c : word)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.' ||
              c == '+'))
            return false;
    return true;
}

} // namespace

bool MakeCompletionTable(CompletionTable& table, std::string& error) {
    table = CompletionTable();
    table.options = DescribeOptions();
    const std::vector<OptionInfo>& options = table.options;
    for (const OptionInfo& option : options) {
        std::vector<std::string> names = option.words;
        names.push_back(option.name);
        for (const std::string& name : names)
            if (!IsPlainWord(name)) {
                error = "--" + option.name + ": '" + name + "' is not a plain word";
                return false;
            }
        if (option.standalone)
            table.standalone.push_back(option);
    }
    for (const CommandInfo& info : DescribeCommands()) {
        if (!IsPlainWord(info.name)) {
            error = "command '" + info.name + "' is not a plain word";
            return false;
        }
        CommandCompletion command{info.name, {}, info.operand, info.operandIsFile};
        // Walking the options, not the command's own list, keeps the help's order.
        for (const OptionInfo& option : options)
            if (std::find(option.commands.begin(), option.commands.end(), info.name) !=
                option.commands.end())
                command.options.push_back(option);
        table.commands.push_back(command);
    }
    return true;
}

std::vector<std::string> Spellings(const OptionInfo& option) {
    std::vector<std::string> spellings;
    if (option.shortName)
        spellings.push_back(std::string("-") + option.shortName);
    // "--guard=" must stay last: the PowerShell script drops it with pop_back.
    spellings.push_back("--" + option.name);
    if (option.valueOptional)
        spellings.push_back("--" + option.name + "=");
    return spellings;
}

bool CompletesFiles(const OptionInfo& option) {
    return option.takesValue && option.valueName == "FILE";
}
