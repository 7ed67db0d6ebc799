/*
 * Flattens the option and command tables into self-contained records. The two functions link both
 * ways through TakesOption: an option lists its commands, a command its options. Standalone
 * options count for every command on the option side but are left out of a command's own list.
 */
#include "commandline/Describe.h"

#include "commandline/CommandLineTables.h"
#include "commandline/UsageText.h"

std::vector<OptionInfo> DescribeOptions() {
    std::vector<OptionInfo> options;
    for (const Option& o : Options()) {
        // A null valueName becomes "", since a std::string cannot be built from null.
        OptionInfo info{o.name,
                        o.shortName,
                        o.value != Value::None,
                        o.value == Value::Optional,
                        o.valueName && !o.wordsInHelp ? o.valueName : "",
                        {},
                        o.standalone,
                        {},
                        {}};
        if (o.words)
            for (std::string_view word : o.words())
                info.words.emplace_back(word);
        for (const Command& c : Commands())
            if (o.standalone || TakesOption(c, o.name))
                info.commands.emplace_back(c.name);
        // Line breaks become spaces, which keeps the text on one line.
        for (const char* p = o.menu ? o.menu : o.help; *p; ++p)
            info.help += *p == '\n' ? ' ' : *p;
        options.push_back(info);
    }
    return options;
}

std::vector<CommandInfo> DescribeCommands() {
    const std::vector<std::string> usage = UsageLines();
    std::vector<CommandInfo> commands;
    for (const Command& c : Commands()) {
        // UsageLines follows the order of Commands(), so the number of commands described so far
        // is the index of this one's line.
        CommandInfo info{std::string(c.name),
                         std::string(c.operand),
                         c.count == Operands::One,
                         c.operandIsFile,
                         {},
                         usage[commands.size()]};
        for (const Option& o : Options())
            if (!o.standalone && TakesOption(c, o.name))
                info.options.emplace_back(o.name);
        commands.push_back(info);
    }
    return commands;
}
