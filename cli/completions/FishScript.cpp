#include "completions/CompletionScripts.h"

namespace {

// In single quotes, as fish reads them.
std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) {
        if (c == '\'' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + "'";
}

// "-s o -l output -r -F": the names, then what the value takes (nothing, words, files).
std::string OptionArguments(const OptionInfo& option) {
    std::string text;
    if (option.shortName)
        text += " -s " + std::string(1, option.shortName);
    text += " -l " + option.name;
    if (!option.takesValue)
        return text;
    std::string words; // "lf\\t crlf\\t": each word with an empty description, not the option's
    for (const std::string& word : option.words)
        words += (words.empty() ? "" : " ") + word + "\\t";
    if (option.valueOptional)
        return text + (words.empty() ? "" : " -a " + Quoted(words));
    if (CompletesFiles(option))
        return text + " -r -F";
    return text + " -x" + (words.empty() ? "" : " -a " + Quoted(words));
}

} // namespace

std::string FishScript(const CompletionTable& table) {
    const std::string complete = "complete -c tintora-cli";
    std::string script = "# fish completion for tintora-cli, made by tintora-completions from "
                         "its option table.\n" +
                         complete + " -f\n";
    std::string commands;
    for (const CommandCompletion& command : table.commands)
        commands += (commands.empty() ? "" : " ") + command.name;
    script += complete + " -n __fish_use_subcommand -a " + Quoted(commands) + "\n";
    for (const OptionInfo& option : table.standalone)
        script += complete + " -n __fish_use_subcommand" + OptionArguments(option) + " -d " +
                  Quoted(option.help) + "\n";
    for (const OptionInfo& option : table.options) {
        if (option.commands.empty())
            continue;
        std::string condition = "__fish_seen_subcommand_from";
        for (const std::string& command : option.commands)
            condition += " " + command;
        script += complete + " -n " + Quoted(condition) + OptionArguments(option) + " -d " +
                  Quoted(option.help) + "\n";
    }
    // Files as operands; not as the value of --guard=, which fish would offer them for too.
    for (const CommandCompletion& command : table.commands)
        if (command.fileOperands)
            script += complete + " -n " +
                      Quoted("__fish_seen_subcommand_from " + command.name +
                             "; and not string match -q -- '-*' (commandline -ct)") +
                      " -F\n";
    return script;
}
