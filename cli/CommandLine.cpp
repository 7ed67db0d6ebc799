/*
 * Turns the argument list into a CommandLine, and builds the help text and option descriptions
 * from the same tables. ParseCommandLine walks the arguments once: it finds the command, looks
 * each option up in kOptions, tests it against the command's bit and lets the option's setter
 * store the value. Rules that involve several options or the operands wait for CheckOperands,
 * which runs after the last argument, so options may come in any order after the command. Failures
 * travel as a false result with a message in the shared error string, and the first one ends the
 * parse.
 */
#include "CommandLine.h"

#include "IdentifierRules.h"
#include "PrintableText.h"

#include <string_view>

namespace {

const char kUsageHead[] =
    "Usage: tintora-cli code [--format F] [--rule RULE] [--swap] [--bgr] COLOUR...\n"
    "       tintora-cli decode [--format F] [--swap] [--bgr] CODE...\n"
    "       tintora-cli header [OPTIONS] PALETTE [-o FILE]\n"
    "       tintora-cli preview [--format F] [--rule RULE] [--swap] [--bgr] PALETTE\n"
    "                           [-o FILE]\n"
    "       tintora-cli --help | --version\n"
    "\n"
    "Colour codes and headers for display firmware: 16-bit RGB 5:6:5 by default.\n"
    "\n"
    "  code     print the code of each COLOUR: #RRGGBB, RRGGBB, 0xRRGGBB or R,G,B\n"
    "  decode   print the colour a CODE (0xHHHH) shows as, and its fields\n"
    "  header   write a header of the palette's colours; PALETTE '-' reads standard\n"
    "           input. Palettes: GIMP (.gpl), X11 rgb.txt, Lospec .hex, JASC-PAL,\n"
    "           Paint.NET (.txt) or lines 'NAME COLOUR'\n"
    "  preview  write an SVG sheet of the palette: each colour beside the colour\n"
    "           the display shows for its code, with name and code\n"
    "\n"
    "Options:\n";

const char kUsageTail[] =
    "\n"
    "--swap goes with the 16-bit formats only, --bgr with the colour formats only.\n"
    "\n"
    "Exit status: 0 done, 1 bad input, a file that cannot be read or written, or\n"
    "--check found a difference; 2 usage.\n";

// Required takes its value after '=', attached to the short letter, or from the next argument.
// Optional takes it after '=' only, so in "--guard colors.gpl" the file stays an operand.
enum class Value { None, Required, Optional };

// The commands an option goes with, as bits; kStandalone: also in place of a command.
enum : unsigned {
    // Each command has a bit of its own, so that an option's commands can be combined with | and
    // tested with &.
    kCode = 1,
    kDecode = 2,
    kHeader = 4,
    kPreview = 8,
    kAnyCommand = kCode | kDecode | kHeader | kPreview,
    kStandalone = 16
};

// Sets the option's value in the command line; false with error for a value it cannot take.
using Setter = bool (*)(const std::string& value, CommandLine& line, std::string& error);

// The words an option's value is one of, in the order the help lists them.
using Words = std::vector<std::string_view> (*)();

// One row drives the parser, UsageText and DescribeOptions, so a change to a row shows in all
// three. The setter receives an empty string when no value was given.
struct Option {
    const char* name; // the long form, without "--"
    char shortName;   // 0 when there is none
    Value value;
    unsigned commands;
    Setter set;
    const char* metavar; // the value's name in the help; null: the words, "a|b|c"
    Words words;         // null: any value
    const char* help;    // the help's right column; a '\n' goes on in the next line
};

// The words keep the order of kScaleRuleWords, because SetRule uses the position found here as an
// index into that table. FormatWords and StyleWords have the same tie to their tables.
std::vector<std::string_view> RuleWords() {
    std::vector<std::string_view> words;
    for (const auto& w : kScaleRuleWords)
        words.push_back(w.word);
    return words;
}

std::vector<std::string_view> FormatWords() {
    std::vector<std::string_view> words;
    for (const PixelFormat& f : kPixelFormats)
        words.push_back(f.name);
    return words;
}

std::vector<std::string_view> StyleWords() {
    std::vector<std::string_view> words;
    for (const HeaderStyleWord& w : kHeaderStyleWords)
        words.push_back(w.word);
    return words;
}

// SetEol relies on the order: position 1 means crlf.
std::vector<std::string_view> EolWords() {
    return {"lf", "crlf"};
}

// SetComment relies on the order: position 0 is the decimal form, the other one hex.
std::vector<std::string_view> CommentWords() {
    return {"rgb", "hex"};
}

// SetColor maps positions 0, 1 and 2 to Auto, Always and Never, so a new word needs a new case
// there.
std::vector<std::string_view> ColorWords() {
    return {"auto", "always", "never"};
}

// "a, b or c"
std::string Alternatives(const std::vector<std::string_view>& words) {
    std::string text;
    // The test for the first word comes before the test for the last, so a list of one gets no "
    // or ". Three words give "auto, always or never", two give "lf or crlf".
    for (std::size_t i = 0; i < words.size(); ++i)
        text += (i == 0 ? "" : i + 1 == words.size() ? " or " : ", ") + std::string(words[i]);
    return text;
}

// The position of value among the option's words; false with the error when it is none.
bool FindWord(const char* option, Words words, const std::string& value, std::size_t& index,
              std::string& error) {
    const std::vector<std::string_view> list = words();
    // The match is exact, including case. When nothing matches, index ends at list.size(), so
    // callers must not use it after a false result.
    for (index = 0; index < list.size(); ++index)
        if (list[index] == value)
            return true;
    error = std::string("--") + option + " takes " + Alternatives(list) + ", not " + Quoted(value);
    return false;
}

bool SetRule(const std::string& value, CommandLine& line, std::string& error) {
    std::size_t i = 0;
    if (!FindWord("rule", RuleWords, value, i, error))
        return false;
    line.options.pixel.rule = kScaleRuleWords[i].rule;
    return true;
}

bool SetFormat(const std::string& value, CommandLine& line, std::string& error) {
    std::size_t i = 0;
    if (!FindWord("format", FormatWords, value, i, error))
        return false;
    // Points into the static table rather than copying the entry, so the pointer needs no owner.
    line.options.format = &kPixelFormats[i];
    return true;
}

bool SetOutput(const std::string& value, CommandLine& line, std::string& error) {
    // "-" is refused here although it is a valid PALETTE operand, where it means standard input.
    if (value.empty() || value == "-")
        error = "--output needs a file name (without -o the output is standard output)";
    line.options.output = value;
    // An empty error can stand for success because ParseCommandLine clears the string before the
    // first setter and stops at the first failure. Other setters and CheckOperands depend on the
    // same rule.
    return error.empty();
}

bool SetStyle(const std::string& value, CommandLine& line, std::string& error) {
    std::size_t i = 0;
    if (!FindWord("style", StyleWords, value, i, error))
        return false;
    line.options.style = kHeaderStyleWords[i].style;
    return true;
}

bool SetPrefix(const std::string& value, CommandLine& line, std::string& error) {
    // An empty prefix is accepted without the name check, since it adds nothing to the names.
    const NameProblem problem = value.empty() ? NameProblem::None : FindNameProblem(value, false);
    if (problem == NameProblem::NotIdentifier)
        error = "--prefix " + Quoted(value) + " cannot start a C identifier";
    else if (problem == NameProblem::Reserved)
        error =
            "--prefix " + Quoted(value) + " would make every name reserved (a leading '_' or '__')";
    line.options.prefix = value;
    return error.empty();
}

// Cannot fail here: whether the name is usable, or may be left out, also depends on --style and
// --output, which may still follow. CheckHeaderOptions decides that at the end. A later plain
// --guard empties a name given earlier.
bool SetGuard(const std::string& value, CommandLine& line, std::string&) {
    line.options.guard = true;
    line.options.guardName = value;
    return true;
}

bool SetComment(const std::string& value, CommandLine& line, std::string& error) {
    std::size_t i = 0;
    // Both "--comment" and "--comment=" arrive as an empty value and select the decimal form.
    if (value.empty())
        line.options.comment = CommentForm::Decimal;
    else if (FindWord("comment", CommentWords, value, i, error))
        line.options.comment = i == 0 ? CommentForm::Decimal : CommentForm::Hex;
    return error.empty();
}

bool SetEol(const std::string& value, CommandLine& line, std::string& error) {
    std::size_t i = 0;
    if (FindWord("eol", EolWords, value, i, error))
        line.options.crlf = i == 1;
    return error.empty();
}

bool SetColor(const std::string& value, CommandLine& line, std::string& error) {
    std::size_t i = 0;
    if (FindWord("color", ColorWords, value, i, error))
        line.color = i == 0 ? ColorWhen::Auto : i == 1 ? ColorWhen::Always : ColorWhen::Never;
    return error.empty();
}

// Takes a pointer to the member to set, so that the flag options in the table can share one
// function. The constant true result fits the Setter contract.
bool SetFlag(bool HeaderOptions::*flag, CommandLine& line) {
    line.options.*flag = true;
    return true;
}

// In the order the help lists them.
const Option kOptions[] = {
    {"format", 0, Value::Required, kAnyCommand, SetFormat, "F", FormatWords,
     "pixel format, from the list below (default rgb565)"},
    {"rule", 0, Value::Required, kCode | kHeader | kPreview, SetRule, nullptr, RuleWords,
     "8 bits to fewer: floor (default, as the Tintora\nwindow program), shift (top bits), round "
     "(nearest\nlevel)"},
    {"swap", 0, Value::None, kAnyCommand,
     [](const std::string&, CommandLine& line, std::string&) {
         // The assignment yields true, which is also the setter's success result.
         return line.options.pixel.swap = true;
     },
     nullptr, nullptr, "the code's two bytes exchanged (SPI byte order)"},
    {"bgr", 0, Value::None, kAnyCommand,
     [](const std::string&, CommandLine& line, std::string&) {
         return line.options.pixel.bgr = true;
     },
     nullptr, nullptr, "channel order reversed: blue in the top bits"},
    {"decimal", 0, Value::None, kCode | kHeader,
     [](const std::string&, CommandLine& line, std::string&) {
         return SetFlag(&HeaderOptions::decimal, line);
     },
     nullptr, nullptr, "codes in decimal (Nextion: t0.pco=63488)"},
    {"output", 'o', Value::Required, kHeader | kPreview, SetOutput, "FILE", nullptr,
     "header, preview: write FILE (replaced whole, or\nnot at all) instead of standard output"},
    {"style", 0, Value::Required, kHeader, SetStyle, "STYLE", StyleWords,
     "header: what it declares, from the list below"},
    {"prefix", 0, Value::Required, kHeader, SetPrefix, "P", nullptr,
     "header: put P before every name"},
    {"guard", 0, Value::Optional, kHeader, SetGuard, "NAME", nullptr,
     "header: include guard, by default from FILE's name"},
    {"comment", 0, Value::Optional, kHeader, SetComment, nullptr, CommentWords,
     "header: the colour after each code,\n/* 255, 128, 0 */ or /* #FF8000 */"},
    {"eol", 0, Value::Required, kHeader, SetEol, nullptr, EolWords,
     "header: line ends (default crlf)"},
    {"sanitize", 0, Value::None, kHeader,
     [](const std::string&, CommandLine& line, std::string&) {
         return SetFlag(&HeaderOptions::sanitize, line);
     },
     nullptr, nullptr,
     "header: repair names that C cannot take, name the\nnameless, number names given twice; each "
     "repair is\na warning"},
    {"check", 0, Value::None, kHeader,
     [](const std::string&, CommandLine& line, std::string&) {
         return SetFlag(&HeaderOptions::check, line);
     },
     nullptr, nullptr,
     "header: write nothing; exit 0 when FILE holds what\nwould be written, else 1 and why"},
    {"color", 0, Value::Required, kCode | kDecode, SetColor, "WHEN", ColorWords,
     "code, decode: colour swatches before the lines:\nauto (default: on a terminal, unless "
     "NO_COLOR\nis set), always or never"},
    {"help", 'h', Value::None, kAnyCommand | kStandalone,
     [](const std::string&, CommandLine& line, std::string&) {
         // Replaces a command that was already read, so "code --help" ends up as Help.
         // ParseCommandLine returns right after this setter.
         line.command = Command::Help;
         return true;
     },
     nullptr, nullptr, "this text"},
    {"version", 'V', Value::None, kAnyCommand | kStandalone,
     [](const std::string&, CommandLine& line, std::string&) {
         line.command = Command::Version;
         return true;
     },
     nullptr, nullptr, "the version"},
};

// The help's left column: "-o, --output FILE", "--rule floor|shift|round", "--guard[=NAME]".
std::string UsageOf(const Option& o) {
    std::string text = o.shortName ? std::string("-") + o.shortName + ", --" : "--";
    text += o.name;
    std::string value = o.metavar ? o.metavar : "";
    // The words are spelled out only when there is no metavar: --comment shows as
    // "--comment[=rgb|hex]", while --format shows F and leaves its words to the list below the
    // options.
    if (!o.metavar && o.words) {
        for (std::string_view word : o.words())
            value += std::string(value.empty() ? "" : "|") + std::string(word);
    }
    if (o.value == Value::Required)
        text += " " + value;
    else if (o.value == Value::Optional)
        text += "[=" + value + "]";
    return text;
}

// Compares whole names, so a shortened form such as "--form" is not found.
const Option* FindLong(const std::string& name) {
    for (const Option& option : kOptions)
        if (name == option.name)
            return &option;
    return nullptr;
}

const Option* FindShort(char shortName) {
    for (const Option& option : kOptions)
        if (option.shortName != 0 && shortName == option.shortName)
            return &option;
    return nullptr;
}

// Gives the bit to test against Option::commands. Help and Version have no bit of their own and
// yield the full set.
unsigned CommandBit(Command command) {
    switch (command) {
    case Command::Code:
        return kCode;
    case Command::Decode:
        return kDecode;
    case Command::Header:
        return kHeader;
    case Command::Preview:
        return kPreview;
    case Command::Help:
    case Command::Version:
        break;
    }
    return kAnyCommand;
}

// The order here is the order in CommandNames, in DescribeOptions and in the unknown-command
// message. A new command also needs a bit, a case in CommandBit and in CheckOperands, and its
// lines in kUsageHead.
const struct {
    const char* name;
    Command command;
} kCommands[] = {{"code", Command::Code},
                 {"decode", Command::Decode},
                 {"header", Command::Header},
                 {"preview", Command::Preview}};

bool ParseCommandName(const std::string& arg, Command& command, std::string& error) {
    std::vector<std::string_view> names;
    for (const auto& c : kCommands) {
        if (arg == c.name) {
            command = c.command;
            return true;
        }
        // The names are gathered while searching, so the list is complete by the time the loop
        // ends without a match and the message needs it.
        names.emplace_back(c.name);
    }
    error = "unknown command " + Quoted(arg) + " (" + Alternatives(names) + ")";
    return false;
}

// lv_color_hex takes 0xRRGGBB and converts it to the display's format itself.
void CheckLvglOptions(const HeaderOptions& o, std::string& error) {
    // Opens a parenthesis that each message below has to close, some after adding a further
    // reason.
    const std::string why = " (lv_color_hex takes the colour as 0xRRGGBB";
    // The format is judged before the flags, so with several conflicts the user reads about the
    // format first and about the others on later runs.
    if (o.format->grey != 0)
        error =
            "--style lvgl needs a colour format, not " + std::string(o.format->name) + why + ")";
    else if (o.format->alpha != 0)
        error = "--style lvgl needs a format without alpha, not " + std::string(o.format->name) +
                why + ", no alpha)";
    else if (o.pixel.swap)
        error = "--style lvgl does not go with --swap" + why +
                ", and LVGL swaps the bytes itself: LV_COLOR_16_SWAP, RGB565_SWAPPED)";
    else if (o.pixel.bgr)
        error = "--style lvgl does not go with --bgr" + why + ", and LVGL orders the channels)";
    else if (o.decimal)
        error = "--style lvgl does not go with --decimal" + why + ")";
}

// What the pixel format cannot take, for every command.
void CheckPixelOptions(const HeaderOptions& o, std::string& error) {
    // Needs o.format to point at a format; SetFormat sets it to an entry of kPixelFormats.
    const PixelFormat& f = *o.format;
    const std::string name(f.name);
    // The swap is defined for two bytes, so a format whose codes are stored in any other width is
    // refused and the message names that width.
    if (o.pixel.swap && f.storage != 16)
        error = "--swap exchanges the two bytes of a 16-bit code; " + name + " codes have " +
                std::to_string(f.storage) + " bits";
    else if (o.pixel.bgr && f.grey != 0)
        error = "--bgr reverses the order of red, green and blue; " + name + " has one grey level";
}

void CheckHeaderOptions(const HeaderOptions& o, std::string& error) {
    // An empty name means that none was given, which is not a naming error; whether that is
    // acceptable is settled further down, where the output is known.
    const NameProblem guardProblem =
        o.guardName.empty() ? NameProblem::None : FindNameProblem(o.guardName, false);
    // The order of the tests picks the message. With Rust any guard is pointless, so that is
    // reported before a fault in the guard's name.
    if (o.guard && o.style == HeaderStyle::Rust)
        error = "--guard does not go with --style rust (Rust has no include guards)";
    else if (guardProblem != NameProblem::None)
        error = "--guard " + Quoted(o.guardName) + " " + DescribeNameProblem(guardProblem);
    else if (o.guard && o.guardName.empty() && o.output.empty())
        error = "--guard needs a NAME (--guard=NAME) when the header goes to standard output";
    else if (o.check && o.output.empty())
        error = "--check needs -o FILE, the header to compare";
    else if (o.style == HeaderStyle::Lvgl)
        CheckLvglOptions(o, error);
}

// Runs once the whole line is read. For header and preview it also moves the single operand into
// options.palette, so later code finds the palette there and the operand list empty.
bool CheckOperands(CommandLine& line, std::string& error) {
    // The pixel rules hold for each of the four commands, so they come first and hide any
    // complaint about operands.
    CheckPixelOptions(line.options, error);
    if (!error.empty())
        return false;
    switch (line.command) {
    case Command::Code:
    case Command::Decode:
        if (line.operands.empty())
            error =
                line.command == Command::Code ? "code: no COLOUR given" : "decode: no CODE given";
        break;
    case Command::Header:
    case Command::Preview: {
        const std::string name = line.command == Command::Header ? "header" : "preview";
        // None and several are both errors, told apart in the message.
        if (line.operands.size() != 1) {
            error = name + (line.operands.empty() ? ": no PALETTE given" : ": one PALETTE only");
            break;
        }
        line.options.palette = line.operands[0];
        line.operands.clear();
        if (line.command == Command::Header)
            CheckHeaderOptions(line.options, error);
        break;
    }
    case Command::Help:
    case Command::Version:
        break;
    }
    return error.empty();
}

} // namespace

std::vector<std::string> CommandNames() {
    std::vector<std::string> names;
    for (const auto& c : kCommands)
        names.emplace_back(c.name);
    return names;
}

// Offers the option table as plain data, with the command bits turned back into names and empty
// strings or lists in place of null pointers.
std::vector<OptionInfo> DescribeOptions() {
    std::vector<OptionInfo> options;
    for (const Option& o : kOptions) {
        OptionInfo info{o.name,
                        o.shortName,
                        o.value != Value::None,
                        o.value == Value::Optional,
                        o.metavar ? o.metavar : "",
                        {},
                        {},
                        {}};
        if (o.words)
            for (std::string_view word : o.words())
                info.words.emplace_back(word);
        for (const auto& c : kCommands)
            if (o.commands & CommandBit(c.command))
                info.commands.emplace_back(c.name);
        // The line breaks in the help are meant for the column layout of UsageText; here they
        // become spaces, so the text reads as one line.
        for (const char* p = o.help; *p; ++p)
            info.help += *p == '\n' ? ' ' : *p;
        options.push_back(info);
    }
    return options;
}

std::string UsageText() {
    constexpr std::size_t kColumn = 26; // where the right column starts, after two spaces
    std::string text = kUsageHead;
    for (const Option& option : kOptions) {
        std::string left = "  " + UsageOf(option);
        // Resizing pads short entries but would also cut long ones, so the left text has to stay
        // below 26 characters to keep a gap. "--rule floor|shift|round" has 24 and leaves two
        // spaces.
        left.resize(2 + kColumn, ' ');
        text += left;
        for (const char* p = option.help; *p; ++p) {
            text += *p;
            // A continued help line gets 28 spaces, which puts it under the start of the right
            // column.
            if (*p == '\n')
                text += std::string(2 + kColumn, ' ');
        }
        text += '\n';
    }
    text += "\nFormats (--format):\n";
    for (const PixelFormat& f : kPixelFormats) {
        std::string left = "  " + std::string(f.name);
        // The names share a column of 12 with their two-space indent, so a name of up to nine
        // characters keeps a space before the description.
        left.resize(12, ' ');
        text += left + std::string(f.use) + "\n" + std::string(12, ' ') + DescribeLayout(f, false) +
                "\n";
    }
    text += "\nStyles (--style):\n";
    for (const HeaderStyleWord& w : kHeaderStyleWords) {
        std::string left = "  " + std::string(w.word);
        left.resize(12, ' ');
        text += left;
        // A line break in a style's help is followed by 12 spaces, to stay in the same column as
        // the first line.
        for (char c : w.help)
            text += c == '\n' ? "\n" + std::string(12, ' ') : std::string(1, c);
        text += "\n";
    }
    return text + kUsageTail;
}

bool ParseCommandLine(const std::vector<std::string>& args, CommandLine& line, std::string& error) {
    // Starts from the defaults, so nothing from an earlier parse of the same object remains.
    // Clearing error matters as well, because setters and checks read an empty string as success.
    line = CommandLine();
    error.clear();
    bool haveCommand = false, optionsEnded = false;
    std::string commandName;
    // Element 0 is skipped as the program's own name.
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A lone "-" is too short to be an option, so it passes as an operand and can name
        // standard input.
        const bool isOption = !optionsEnded && arg.size() > 1 && arg[0] == '-';
        // The first "--" after the command is dropped and makes the rest operands, even those with
        // a leading '-'; a second one is an operand itself. Before the command, "--" is taken for
        // a command name and refused.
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
            // For "--guard=X" the '=' is at 7, so five characters from position 2 give "guard".
            // Splitting at the first '=' lets the value contain others.
            name = arg.substr(2, eq == std::string::npos ? std::string::npos : eq - 2);
            if (eq != std::string::npos) {
                value = arg.substr(eq + 1);
                hasValue = true;
            }
            option = FindLong(name);
        } else if (isOption) {
            option = FindShort(arg[1]);
            // The rest of a short option is its value: "-oout.h" means out.h.
            if (option && arg.size() > 2) {
                value = arg.substr(2);
                hasValue = true;
            }
            // Short options cannot be bundled: "-hV" would be a value for -h, which takes none, so
            // it is reported as unknown.
            if (option && hasValue && option->value != Value::Required)
                option = nullptr;
            // The long name is kept because the messages below use it for both spellings.
            if (option)
                name = option->name;
        }
        // Before the command, anything except a plain --help or --version falls through to
        // ParseCommandName. So "--swap code" fails with unknown command "--swap", and "--help=x"
        // in that place fails the same way.
        if (!isOption ||
            (!haveCommand && !(option && (option->commands & kStandalone) && !hasValue))) {
            if (haveCommand) {
                line.operands.push_back(arg);
            } else {
                if (!ParseCommandName(arg, line.command, error))
                    return false;
                haveCommand = true;
                commandName = arg;
            }
            continue;
        }
        if (!option) {
            error = "unknown option " + Quoted(arg);
            return false;
        }
        // The two standalone options carry the bits of all four commands, so this passes for them
        // even when no command has been read.
        if (!(option->commands & CommandBit(line.command))) {
            error = "option '--" + name + "' does not go with '" + commandName + "'";
            return false;
        }
        // An explicit empty value, as in "--prefix=", counts as given and does not consume the
        // next argument.
        if (option->value == Value::Required && !hasValue) {
            if (i + 1 >= args.size()) {
                error = "option " + Quoted(arg) + " needs a value";
                return false;
            }
            // The next argument is taken as it stands, even with a leading '-', and stepping i
            // keeps the loop from reading it again.
            value = args[++i];
        } else if (option->value == Value::None && hasValue) {
            error = "option '--" + name + "' takes no value";
            return false;
        }
        if (!option->set(value, line, error))
            return false;
        // Returning here skips the remaining arguments and CheckOperands, so "header --help" works
        // without a palette. An error in an earlier argument has already ended the parse.
        if (line.command == Command::Help || line.command == Command::Version)
            return true;
    }
    if (!haveCommand) {
        error = "no command given";
        return false;
    }
    // The operand checks need the final options, for instance an -o that follows --check.
    return CheckOperands(line, error);
}
