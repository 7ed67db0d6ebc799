/*
 * Holds the program's commands in one constant table and answers lookups in it. Each row joins the
 * words for the usage and help with a lambda that picks the needed parts of the parsed command
 * line and passes them to the function that does the work. FindCommand returns a pointer into the
 * table, and TakesOption reads a row's option list.
 */
#include "commandline/Commands.h"

#include "color/ColorCommands.h"
#include "commandline/CommandLine.h"
#include "header/HeaderCommand.h"
#include "preview/PreviewCommand.h"

#include <cstdio>

namespace {

const Command kCommands[] = {
    {"code", "COLOUR", Operands::OneOrMore, false, "format rule swap bgr decimal color", false,
     "print the code of each COLOUR: #RRGGBB, RRGGBB, 0xRRGGBB or R,G,B", nullptr,
     [](const CommandLine& l) { return RunCode(l.operands, l.code, l.color, stderr); }},
    {"decode", "CODE", Operands::OneOrMore, false, "format swap bgr color", false,
     "print the colour a CODE (0xHHHH) shows as, and its fields", nullptr,
     [](const CommandLine& l) { return RunDecode(l.operands, l.code, l.color, stderr); }},
    {"header", "PALETTE", Operands::One, true,
     "format rule swap bgr decimal output style prefix guard comment eol sanitize check", true,
     "write a header of the palette's colours; PALETTE '-' reads standard input. Palettes: "
     "{palette forms}",
     [](const CommandLine& l) { return HeaderOptionsError(l.header, l.code, l.output); },
     [](const CommandLine& l) {
         // Reading operands[0] relies on the count Operands::One having been enforced before run
         // is called.
         return RunHeader(l.operands[0], l.output, l.code, l.header, stderr);
     }},
    {"preview", "PALETTE", Operands::One, true, "format rule swap bgr output", false,
     "write an SVG sheet of the palette: each colour beside the colour the display shows for its "
     "code, with name and code",
     nullptr,
     [](const CommandLine& l) { return RunPreview(l.operands[0], l.output, l.code, stderr); }},
};

} // namespace

Table<Command> Commands() {
    return kCommands;
}

// The pointer stays valid for the whole run, as the table is static; null means no such name.
const Command* FindCommand(std::string_view name) {
    for (const Command& c : kCommands)
        if (c.name == name)
            return &c;
    return nullptr;
}

// Compares whole words, so "col" does not match "color".
bool TakesOption(const Command& command, std::string_view option) {
    std::string_view names = command.options;
    while (!names.empty()) {
        const std::size_t space = names.find(' ');
        if (names.substr(0, space) == option)
            return true;
        // After the last name the view must become empty: npos + 1 wraps to 0, which would start
        // the same list again without end.
        names = space == std::string_view::npos ? std::string_view() : names.substr(space + 1);
    }
    return false;
}
