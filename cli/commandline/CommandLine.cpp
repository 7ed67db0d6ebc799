/*
 * Turns the argument list into a CommandLine in one pass from left to right. The first argument
 * that is no standalone option must name the command; what follows is sorted into options and
 * operands by the tables' rows. Each option's value is checked against its words and handed to its
 * setter, which writes into the CommandLine. Checks that need the whole line, such as the operand
 * count and the command's own check, run once after the loop. The first error ends the parse.
 */
#include "commandline/CommandLine.h"

#include "commandline/CommandLineTables.h"
#include "text/PrintableText.h"

#include <algorithm>

namespace {

bool ParseCommandName(const std::string& arg, CommandLine& line, std::string& error) {
    line.command = FindCommand(arg);
    if (line.command) {
        line.asked = CommandLine::Asked::Command;
        return true;
    }
    std::vector<std::string_view> names;
    for (const Command& c : Commands())
        names.push_back(c.name);
    error = "unknown command " + Quoted(arg) + " (" + Alternatives(names) + ")";
    return false;
}

// Runs after the loop, since operands may still come after the last option. One error is reported,
// the first found; the command's own check comes last and can rely on the operand count.
bool CheckOperands(const CommandLine& line, std::string& error) {
    error = CodeOptionsError(line.code);
    if (!error.empty())
        return false;
    const Command& c = *line.command;
    const std::string name(c.name), operand(c.operand);
    if (c.count == Operands::None && !line.operands.empty())
        error = name + " takes no operands, not " + Quoted(line.operands[0]);
    else if (c.count != Operands::None && line.operands.empty())
        error = name + ": no " + operand + " given";
    else if (c.count == Operands::One && line.operands.size() != 1)
        error = name + ": one " + operand + " only";
    else if (c.check)
        error = c.check(line);
    return error.empty();
}

} // namespace

bool ParseCommandLine(const std::vector<std::string>& args, CommandLine& line, std::string& error) {
    line = CommandLine();
    error.clear();
    bool optionsEnded = false;
    std::string commandName;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool haveCommand = line.command != nullptr;
        const bool isOption = !optionsEnded && arg.size() > 1 && arg[0] == '-';
        if (isOption && arg == "--" && haveCommand) {
            optionsEnded = true;
            continue;
        }
        // Before the command, only an option that stands in for one (--help) is an option.
        const Option* option = nullptr;
        std::string name, value;
        bool hasValue = false;
        if (isOption && arg[1] == '-') {
            const std::size_t eq = arg.find('=');
            name = arg.substr(2, eq == std::string::npos ? std::string::npos : eq - 2);
            if (eq != std::string::npos) {
                value = arg.substr(eq + 1);
                hasValue = true;
            }
            option = FindLongOption(name);
        } else if (isOption) {
            option = FindShortOption(arg[1]);
            if (option && arg.size() > 2) {
                value = arg.substr(2);
                hasValue = true;
            }
            // A short option takes its value attached, as in -oFILE. With -hx the x would be a
            // value for an option that takes none, so the whole argument is unknown.
            if (option && hasValue && option->value != Value::Required)
                option = nullptr;
            if (option)
                name = option->name;
        }
        // Before the command, anything but a bare standalone option is read as the command's name,
        // so a leading --format is reported as an unknown command.
        if (!isOption || (!haveCommand && !(option && option->standalone && !hasValue))) {
            if (haveCommand) {
                line.operands.push_back(arg);
            } else {
                if (!ParseCommandName(arg, line, error))
                    return false;
                commandName = arg;
            }
            continue;
        }
        if (!option) {
            error = "unknown option " + Quoted(arg);
            return false;
        }
        if (haveCommand && !option->standalone && !TakesOption(*line.command, option->name)) {
            error = "option '--" + name + "' does not go with '" + commandName + "'";
            return false;
        }
        if (option->value == Value::Required && !hasValue) {
            if (i + 1 >= args.size()) {
                error = "option " + Quoted(arg) + " needs a value";
                return false;
            }
            // The next argument is the value even if it starts with '-', as in
            // --brightness-contrast -10,5. An optional value is taken only after '='.
            value = args[++i];
        } else if (option->value == Value::None && hasValue) {
            error = "option '--" + name + "' takes no value";
            return false;
        }
        // An optional value left out, or empty after '=', skips the word check; the setter then
        // picks the default.
        if (option->words && !(value.empty() && option->value == Value::Optional)) {
            const std::vector<std::string_view> words = option->words();
            if (std::find(words.begin(), words.end(), value) == words.end()) {
                error = std::string("--") + option->name + " takes " + Alternatives(words) +
                        ", not " + Quoted(value);
                return false;
            }
        }
        if (!option->set(value, line, error))
            return false;
        // Help or version was asked for: the rest of the line is neither read nor checked.
        if (line.asked != CommandLine::Asked::Command)
            return true;
    }
    if (!line.command) {
        error = "no command given";
        return false;
    }
    return CheckOperands(line, error);
}
