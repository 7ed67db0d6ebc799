/*
 * Writes the bash completion script for the program as one string. The table is first turned into
 * fragments: patterns of options that take the next word as their value, case arms that complete
 * values, and one arm for each command. These are then set into a fixed shell function, which
 * works out at completion time whether a value, a command, an option or a file is being typed.
 */
#include "completions/CompletionScripts.h"

namespace {

// Words of the table, space-separated; they are plain words, safe in single quotes.
std::string Joined(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words)
        text += (text.empty() ? "" : " ") + word;
    return text;
}

// "-o | --output", the spellings that take the value as the next word.
std::string CasePattern(const OptionInfo& option) {
    std::string pattern;
    // Spellings ending in '=' are dropped because the script compares the option without its '='.
    // back() needs each spelling to be non-empty.
    for (const std::string& spelling : Spellings(option))
        if (spelling.back() != '=')
            pattern += (pattern.empty() ? "" : " | ") + spelling;
    return pattern;
}

// Keeps the spellings ending in '=', unlike CasePattern, since these words are offered to the
// user.
std::string OptionWords(const std::vector<OptionInfo>& options) {
    std::vector<std::string> words;
    for (const OptionInfo& option : options)
        for (const std::string& spelling : Spellings(option))
            words.push_back(spelling);
    return Joined(words);
}

} // namespace

std::string BashScript(const CompletionTable& table) {
    std::string separateValues, values;
    for (const OptionInfo& option : table.options) {
        if (!option.takesValue)
            continue;
        // An optional value can only follow '=', so the word after such an option is not taken for
        // its value.
        if (!option.valueOptional)
            separateValues += (separateValues.empty() ? "" : " | ") + CasePattern(option);
        // Files go before listed words. An option with neither gets no arm, so the script offers
        // nothing for its value.
        if (CompletesFiles(option))
            values +=
                "        " + CasePattern(option) + ") COMPREPLY=($(compgen -f -- \"$value\")) ;;\n";
        else if (!option.words.empty())
            values += "        " + CasePattern(option) + ") COMPREPLY=($(compgen -W '" +
                      Joined(option.words) + "' -- \"$value\")) ;;\n";
    }

    std::vector<std::string> commandNames;
    std::string commands;
    // files is set only for commands with file operands; for others it stays empty and the script
    // suggests no operands.
    for (const CommandCompletion& command : table.commands) {
        commandNames.push_back(command.name);
        commands += "    " + command.name + ") options='" + OptionWords(command.options) + "'" +
                    (command.fileOperands ? " files=1" : "") + " ;;\n";
    }

    // Bash may split at '=', so "--eol=lf" arrives either as three words, with the option two
    // places back, or as one word that the script cuts at the '='. In the one-word case each
    // candidate gets "--eol=" put back in front, because it replaces the whole word. Value
    // completion returns early, before commands and options are considered. After a "--" that
    // follows the command, only files are offered. A single candidate ending in '=' gets no space,
    // so that the value can be typed right behind it.
    return "# bash completion for tintora-cli, made by tintora-completions from its option "
           "table.\n"
           "_tintora_cli() {\n"
           "    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}\n"
           "    local command=\"\" ended=\"\" i\n"
           "    for ((i = 1; i < COMP_CWORD; i++)); do\n"
           "        if [[ -z $command ]]; then\n"
           "            [[ ${COMP_WORDS[i]} != -* ]] && command=${COMP_WORDS[i]}\n"
           "        elif [[ ${COMP_WORDS[i]} == -- ]]; then\n"
           "            ended=1\n"
           "        fi\n"
           "    done\n"
           "\n"
           "    # The option whose value is typed: \"--eol \", \"--eol=\" ('=' may break words "
           "or not).\n"
           "    local option=\"\" value=$cur\n"
           "    if [[ -n $ended ]]; then\n"
           "        :\n"
           "    elif [[ $cur == = ]]; then\n"
           "        option=$prev value=\"\"\n"
           "    elif [[ $prev == = ]]; then\n"
           "        option=${COMP_WORDS[COMP_CWORD-2]}\n"
           "    elif [[ $cur == --*=* ]]; then\n"
           "        option=${cur%%=*} value=${cur#*=}\n"
           "    else\n"
           "        case $prev in " +
           separateValues +
           ") option=$prev ;; esac\n"
           "    fi\n"
           "    if [[ -n $option ]]; then\n"
           "        case $option in\n" +
           values +
           "        esac\n"
           "        [[ $cur == --*=* ]] && COMPREPLY=(\"${COMPREPLY[@]/#/${cur%%=*}=}\")\n"
           "        return\n"
           "    fi\n"
           "\n"
           "    local options=\"\" files=\"\"\n"
           "    case $command in\n"
           "    \"\") options='" +
           OptionWords(table.standalone) + "' ;;\n" + commands +
           "    *) return ;;\n"
           "    esac\n"
           "    if [[ -z $command && $cur != -* ]]; then\n"
           "        COMPREPLY=($(compgen -W '" +
           Joined(commandNames) +
           "' -- \"$cur\"))\n"
           "    elif [[ -z $ended && $cur == -* ]]; then\n"
           "        COMPREPLY=($(compgen -W \"$options\" -- \"$cur\"))\n"
           "        [[ ${#COMPREPLY[@]} -eq 1 && $COMPREPLY == *= ]] && compopt -o nospace\n"
           "    elif [[ -n $files ]]; then\n"
           "        COMPREPLY=($(compgen -f -- \"$cur\"))\n"
           "    fi\n"
           "}\n"
           "complete -o filenames -F _tintora_cli tintora-cli\n";
}
