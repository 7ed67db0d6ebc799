/*
 * Writes the zsh completion function in two stages. The first _arguments call offers the
 * standalone options and the command names; once a command is typed, a case on it runs a second
 * call with that command's options and operands. Text passes through two layers of escaping, first
 * for _arguments in Described, then for the shell in Quoted, and the order must stay so.
 */
#include "completions/CompletionScripts.h"

namespace {

// In single quotes, as zsh reads them.
std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    // A quote cannot be escaped inside single quotes, so the string is closed, an escaped quote
    // added and the string opened again: don't becomes 'don'\''t'.
    for (char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// An _arguments description in brackets: these characters would end or split it.
std::string Described(const std::string& help) {
    std::string text;
    for (char c : help) {
        if (c == '[' || c == ']' || c == ':' || c == '\\')
            text += '\\';
        text += c;
    }
    return "[" + text + "]";
}

// What _arguments completes for the option's value: its words, files or nothing.
std::string ValueSpec(const OptionInfo& option) {
    if (!option.takesValue)
        return "";
    // A lone space makes _arguments show the message and complete nothing.
    std::string action = " ";
    if (CompletesFiles(option)) {
        action = "_files";
    } else if (!option.words.empty()) {
        action = "(";
        for (const std::string& word : option.words)
            action += (action.size() > 1 ? " " : "") + word;
        action += ")";
    }
    const std::string message = option.valueName.empty() ? option.name : option.valueName;
    // Two colons mark the value as optional.
    return (option.valueOptional ? "::" : ":") + message + ":" + action;
}

// One _arguments entry per spelling: "(-o --output)-o+[...]:FILE:_files". A required value
// follows as the next word or after '='; an optional one only after '='.
std::string OptionEntries(const OptionInfo& option, const std::string& exclusions,
                          const std::string& indent) {
    std::string group = exclusions;
    // Typing one spelling then stops the other from being offered.
    if (group.empty() && option.shortName)
        group = "(-" + std::string(1, option.shortName) + " --" + option.name + ")";
    std::string entries;
    for (const std::string& spelling : Spellings(option)) {
        // The "=-" added to "--guard" below already covers this form.
        if (spelling.back() == '=')
            continue;
        std::string name = spelling;
        // Gives "-o+", "--output=" and "--guard=-".
        if (option.takesValue)
            name += spelling[1] != '-' ? "+" : option.valueOptional ? "=-" : "=";
        entries +=
            indent + Quoted(group + name + Described(option.help) + ValueSpec(option)) + " \\\n";
    }
    return entries;
}

} // namespace

std::string ZshScript(const CompletionTable& table) {
    std::string script = "#compdef tintora-cli\n"
                         "# zsh completion for tintora-cli, made by tintora-completions from its "
                         "option table.\n"
                         "local curcontext=$curcontext state state_descr line\n"
                         "local -A opt_args\n"
                         "_arguments -C \\\n";
    // The exclusion list rules out all other options, the command and the operands.
    for (const OptionInfo& option : table.standalone)
        script += OptionEntries(option, "(- : *)", "    ");
    std::string commands;
    for (const CommandCompletion& command : table.commands)
        commands += (commands.empty() ? "" : " ") + command.name;
    // The "*::" form narrows $words to the command and what follows, so $words[1] is the command
    // in the case below.
    script += "    " + Quoted(":command:(" + commands + ")") + " \\\n" +
              "    '*:: :->command' && return\n"
              "\n"
              "curcontext=${curcontext%:*:*}:tintora-cli-$words[1]:\n"
              "case $words[1] in\n";
    for (const CommandCompletion& command : table.commands) {
        script += command.name + ")\n    _arguments -S \\\n";
        for (const OptionInfo& option : command.options)
            script += OptionEntries(option, "", "        ");
        if (!command.operand.empty())
            script +=
                "        " +
                Quoted("*:" + command.operand + ":" + (command.fileOperands ? "_files" : " ")) +
                " \\\n";
        // Each line so far ends in a space, a backslash and a newline. Left on the last one, the
        // backslash would join ";;" to the call. This also holds for a command with neither
        // options nor operand.
        script.resize(script.size() - 3); // the last line's " \"
        script += "\n    ;;\n";
    }
    return script + "esac\n";
}
