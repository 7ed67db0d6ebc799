#include "CompletionTable.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace {

// The names the usage gives to operands that are files.
const char* const kFileOperandNames[] = {"PALETTE", "FILE"};

bool IsPlainWord(const std::string& word) {
    if (word.empty())
        return false;
    for (char c : word)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.' ||
              c == '+'))
            return false;
    return true;
}

// The parser accepts it in place of a command: "tintora-cli --help".
bool IsStandalone(const OptionInfo& option) {
    CommandLine line;
    std::string error;
    return ParseCommandLine({"tintora-cli", "--" + option.name}, line, error);
}

// The operand of the command's usage line: "PALETTE" of
// "tintora-cli header [OPTIONS] PALETTE [-o FILE]"; "COLOUR" of "... COLOUR...".
std::string OperandOf(const std::string& command) {
    std::istringstream usage(UsageText());
    std::string line;
    while (std::getline(usage, line)) {
        std::istringstream words(line);
        std::string word;
        words >> word;
        if (word == "Usage:")
            words >> word;
        if (word != "tintora-cli" || !(words >> word) || word != command)
            continue;
        int depth = 0; // inside brackets: optional parts
        while (words >> word) {
            const int opened = static_cast<int>(std::count(word.begin(), word.end(), '['));
            const int closed = static_cast<int>(std::count(word.begin(), word.end(), ']'));
            if (depth == 0 && opened == 0 && word[0] != '-') {
                const std::size_t dots = word.find("...");
                return word.substr(0, dots);
            }
            depth += opened - closed;
        }
    }
    return "";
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
        if (IsStandalone(option))
            table.standalone.push_back(option);
    }
    for (const std::string& name : CommandNames()) {
        if (!IsPlainWord(name)) {
            error = "command '" + name + "' is not a plain word";
            return false;
        }
        CommandCompletion command{name, {}, OperandOf(name), false};
        for (const char* fileName : kFileOperandNames)
            command.fileOperands = command.fileOperands || command.operand == fileName;
        for (const OptionInfo& option : options)
            if (std::find(option.commands.begin(), option.commands.end(), name) !=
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
    spellings.push_back("--" + option.name);
    if (option.valueOptional)
        spellings.push_back("--" + option.name + "=");
    return spellings;
}

bool CompletesFiles(const OptionInfo& option) {
    return option.takesValue && option.valueName == "FILE";
}
