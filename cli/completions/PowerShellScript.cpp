/*
 * Writes the PowerShell completer as one script: data built here from the table, then fixed code
 * that looks things up in it. Each option is entered under every spelling, so that the fixed code
 * can look up a word just as it was typed. The lists and dictionaries have to agree on those
 * spellings, which is why they all start from Spellings. At completion time the fixed code works
 * out the command from the words before the cursor, then offers option values, options, commands
 * or files.
 */
#include "completions/CompletionScripts.h"

namespace {

// In single quotes, as PowerShell reads them.
std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    // A quote is doubled inside single quotes: don't becomes 'don''t'. Nothing else needs care
    // there, as PowerShell expands neither $ nor backticks in such a string.
    for (char c : text)
        quoted += c == '\'' ? std::string("''") : std::string(1, c);
    return quoted + "'";
}

// @('a', 'b')
std::string List(const std::vector<std::string>& items) {
    std::string list;
    // No items give @(), an empty array, so the script can loop over it or search it without a
    // special case.
    for (const std::string& item : items)
        list += (list.empty() ? "" : ", ") + Quoted(item);
    return "@(" + list + ")";
}

// Keeps "--guard=" beside "--guard", as both are offered as candidates while an option is being
// typed.
std::vector<std::string> OptionSpellings(const std::vector<OptionInfo>& options) {
    std::vector<std::string> spellings;
    for (const OptionInfo& option : options)
        for (const std::string& spelling : Spellings(option))
            spellings.push_back(spelling);
    return spellings;
}

// The option's names as typed before its value: "-o", "--output".
std::vector<std::string> ValueSpellings(const OptionInfo& option) {
    std::vector<std::string> spellings = Spellings(option);
    // Relies on Spellings putting the form with '=' last.
    if (option.valueOptional)
        spellings.pop_back(); // "--guard=": the value is in the same word
    return spellings;
}

} // namespace

std::string PowerShellScript(const CompletionTable& table) {
    std::string commands, words, help;
    std::vector<std::string> fileOptions, separateValues;
    // One entry of $commands a line, such as 'header' = @{ Options = @('-o', '--output'); Files =
    // $true }. The keys double as the candidates offered while no command has been typed, in the
    // table's order because the hashtable is [ordered].
    for (const CommandCompletion& command : table.commands)
        commands += "        " + Quoted(command.name) +
                    " = @{ Options = " + List(OptionSpellings(command.options)) +
                    "; Files = " + (command.fileOperands ? "$true" : "$false") + " }\n";
    // Fills three lookups about values and one of help lines, going by spelling: with -o and
    // --output for one option, each gets its own entry.
    for (const OptionInfo& option : table.options) {
        for (const std::string& spelling : ValueSpellings(option)) {
            // Holds for the option as a whole, so the first spelling settles it.
            if (!option.takesValue)
                break;
            // Only a required value can be the next word. For an optional one the word after
            // "--guard" is an operand or another option, so it is left out here and completed only
            // after '='.
            if (!option.valueOptional)
                separateValues.push_back(spelling);
            if (CompletesFiles(option))
                fileOptions.push_back(spelling);
            // Written even for an optional value: the script strips the '=' from "--guard=x" and
            // looks up "--guard".
            if (!option.words.empty())
                words += "    $words[" + Quoted(spelling) + "] = " + List(option.words) + "\n";
        }
        // All spellings here, with "--guard=" too: the tooltip is looked up by the candidate's own
        // text, and a candidate without an entry shows itself as its tooltip.
        for (const std::string& spelling : Spellings(option))
            help += "    $help[" + Quoted(spelling) + "] = " + Quoted(option.help) + "\n";
    }

    // In the script, $typed holds the words that end before the cursor, so the one being completed
    // is not among them. The first that does not start with '-' is the command, and a "--" after
    // it ends the options. The branches go from narrow to wide: a value after '=', a value as the
    // next word, the command or a standalone option, then the command's options or files. For
    // "--output=pa" the value branch completes "pa" and puts "--output=" back in front, since the
    // result replaces the whole word. Options are compared with -ccontains, which minds case, to
    // keep -v and -V apart.
    return "# PowerShell completion for tintora-cli, made by tintora-completions from its option "
           "table.\n"
           "# Load it in your profile ($PROFILE): . .\\tintora-cli.ps1\n"
           "Register-ArgumentCompleter -Native -CommandName tintora-cli, tintora-cli.exe "
           "-ScriptBlock {\n"
           "    param($wordToComplete, $commandAst, $cursorPosition)\n"
           "\n"
           "    # Each command's options, and whether its operands are files.\n"
           "    $commands = [ordered]@{\n" +
           commands +
           "    }\n"
           "    # The options that also stand in place of a command.\n"
           "    $standalone = " +
           List(OptionSpellings(table.standalone)) +
           "\n"
           "    # Names by ordinal comparison: -v and -V would be one key of a hashtable.\n"
           "    $words = [Collections.Generic.Dictionary[string, "
           "object]]::new([StringComparer]::Ordinal)\n"
           "    $help = [Collections.Generic.Dictionary[string, "
           "string]]::new([StringComparer]::Ordinal)\n"
           "    # The words an option's value is one of.\n" +
           words +
           "    # The options whose value may be the next word, and those whose value is a "
           "file.\n"
           "    $separateValues = " +
           List(separateValues) +
           "\n"
           "    $fileOptions = " +
           List(fileOptions) +
           "\n"
           "    # Each option's help line, shown as the tooltip.\n" +
           help +
           "\n"
           "    $typed = @($commandAst.CommandElements | Select-Object -Skip 1 |\n"
           "        Where-Object { $_.Extent.EndOffset -lt $cursorPosition } |\n"
           "        ForEach-Object { $_.Extent.Text })\n"
           "    $command = $null\n"
           "    $ended = $false\n"
           "    foreach ($word in $typed) {\n"
           "        if (-not $command) {\n"
           "            if (-not $word.StartsWith('-')) { $command = $word }\n"
           "        } elseif ($word -eq '--') {\n"
           "            $ended = $true\n"
           "        }\n"
           "    }\n"
           "    $previous = if ($typed.Count) { $typed[-1] } else { '' }\n"
           "\n"
           "    $offer = {\n"
           "        param($candidates, $prefix, $kind)\n"
           "        foreach ($candidate in $candidates) {\n"
           "            $text = $prefix + $candidate\n"
           "            if ($text.StartsWith($wordToComplete, [StringComparison]::Ordinal)) {\n"
           "                $tip = if ($help.ContainsKey($candidate)) { $help[$candidate] } else "
           "{ $candidate }\n"
           "                [System.Management.Automation.CompletionResult]::new($text, "
           "$candidate, $kind, $tip)\n"
           "            }\n"
           "        }\n"
           "    }\n"
           "    $offerFiles = {\n"
           "        param($prefix, $partial)\n"
           "        foreach ($file in "
           "[System.Management.Automation.CompletionCompleters]::CompleteFilename($partial)) "
           "{\n"
           "            [System.Management.Automation.CompletionResult]::new($prefix + "
           "$file.CompletionText,\n"
           "                $file.ListItemText, $file.ResultType, $file.ToolTip)\n"
           "        }\n"
           "    }\n"
           "\n"
           "    if (-not $ended -and $wordToComplete -match '^(--[^=]+)=(.*)$') {\n"
           "        $option = $Matches[1]\n"
           "        if ($fileOptions -ccontains $option) { & $offerFiles \"$option=\" $Matches[2] "
           "}\n"
           "        elseif ($words.ContainsKey($option)) { & $offer $words[$option] \"$option=\" "
           "'ParameterValue' }\n"
           "    } elseif (-not $ended -and $separateValues -ccontains $previous) {\n"
           "        if ($fileOptions -ccontains $previous) { & $offerFiles '' $wordToComplete }\n"
           "        elseif ($words.ContainsKey($previous)) { & $offer $words[$previous] '' "
           "'ParameterValue' }\n"
           "    } elseif (-not $command) {\n"
           "        if ($wordToComplete.StartsWith('-')) { & $offer $standalone '' "
           "'ParameterName' }\n"
           "        else { & $offer $commands.Keys '' 'Command' }\n"
           "    } elseif ($commands.Contains($command)) {\n"
           "        if (-not $ended -and $wordToComplete.StartsWith('-')) {\n"
           "            & $offer $commands[$command].Options '' 'ParameterName'\n"
           "        } elseif ($commands[$command].Files) {\n"
           "            & $offerFiles '' $wordToComplete\n"
           "        }\n"
           "    }\n"
           "}\n";
}
