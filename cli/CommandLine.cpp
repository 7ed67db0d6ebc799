#include "CommandLine.h"

#include "IdentifierRules.h"
#include "PrintableText.h"

namespace {

const char kUsageHead[] =
    "Usage: tintora-cli code [--rule RULE] [--swap] [--bgr] COLOUR...\n"
    "       tintora-cli decode [--swap] [--bgr] CODE...\n"
    "       tintora-cli header [OPTIONS] PALETTE [-o FILE]\n"
    "       tintora-cli --help | --version\n"
    "\n"
    "16-bit RGB 5:6:5 colour codes and headers for display firmware.\n"
    "\n"
    "  code     print the code of each COLOUR: #RRGGBB, RRGGBB, 0xRRGGBB or R,G,B\n"
    "  decode   print the colour a CODE (0xHHHH) shows as, and its three fields\n"
    "  header   write a header of the palette's colours; PALETTE '-' reads standard\n"
    "           input. Palettes: GIMP (.gpl), X11 rgb.txt, Lospec .hex, JASC-PAL,\n"
    "           Paint.NET (.txt) or lines 'NAME COLOUR'\n"
    "\n"
    "Options:\n";

const char kUsageTail[] =
    "\n"
    "Exit status: 0 done, 1 bad input, a file that cannot be read or written, or\n"
    "--check found a difference; 2 usage.\n";

enum class Value { None, Required, Optional };

// The commands an option goes with, as bits; kStandalone: also in place of a command.
enum : unsigned {
    kCode = 1,
    kDecode = 2,
    kHeader = 4,
    kAnyCommand = kCode | kDecode | kHeader,
    kStandalone = 8
};

// Sets the option's value in the command line; false with error for a value it cannot take.
using Setter = bool (*)(const std::string& value, CommandLine& line, std::string& error);

struct Option {
    const char* name; // the long form, without "--"
    char shortName;   // 0 when there is none
    Value value;
    unsigned commands;
    Setter set;
    const char* usage; // the help's left column
    const char* help;  // its right column; a '\n' goes on in the next line
};

bool SetRule(const std::string& value, CommandLine& line, std::string& error) {
    if (value == "floor")
        line.options.rule = ScaleRule::Floor;
    else if (value == "shift")
        line.options.rule = ScaleRule::Shift;
    else if (value == "round")
        line.options.rule = ScaleRule::Round;
    else
        error = "--rule takes floor, shift or round, not " + Quoted(value);
    return error.empty();
}

bool SetOutput(const std::string& value, CommandLine& line, std::string& error) {
    if (value.empty() || value == "-")
        error = "--output needs a file name (without -o the header goes to standard output)";
    line.options.output = value;
    return error.empty();
}

bool SetStyle(const std::string& value, CommandLine& line, std::string& error) {
    if (!ParseHeaderStyle(value, line.options.style))
        error = "--style takes define, const, constexpr, enum or rust, not " + Quoted(value);
    return error.empty();
}

bool SetPrefix(const std::string& value, CommandLine& line, std::string& error) {
    const NameProblem problem = value.empty() ? NameProblem::None : FindNameProblem(value, false);
    if (problem == NameProblem::NotIdentifier)
        error = "--prefix " + Quoted(value) + " cannot start a C identifier";
    else if (problem == NameProblem::Reserved)
        error =
            "--prefix " + Quoted(value) + " would make every name reserved (a leading '_' or '__')";
    line.options.prefix = value;
    return error.empty();
}

bool SetGuard(const std::string& value, CommandLine& line, std::string&) {
    line.options.guard = true;
    line.options.guardName = value;
    return true;
}

bool SetComment(const std::string& value, CommandLine& line, std::string& error) {
    if (value.empty() || value == "rgb")
        line.options.comment = CommentForm::Decimal;
    else if (value == "hex")
        line.options.comment = CommentForm::Hex;
    else
        error = "--comment takes rgb or hex, not " + Quoted(value);
    return error.empty();
}

bool SetEol(const std::string& value, CommandLine& line, std::string& error) {
    if (value == "lf" || value == "crlf")
        line.options.crlf = value == "crlf";
    else
        error = "--eol takes lf or crlf, not " + Quoted(value);
    return error.empty();
}

// In the order the help lists them.
const Option kOptions[] = {
    {"rule", 0, Value::Required, kCode | kHeader, SetRule, "--rule floor|shift|round",
     "8 bits to 5/6: floor (default, as the Tintora\nwindow program), shift (top bits), round "
     "(nearest\nlevel)"},
    {"swap", 0, Value::None, kAnyCommand,
     [](const std::string&, CommandLine& line, std::string&) {
         return line.options.layout.swap = true;
     },
     "--swap", "the code's two bytes exchanged (SPI byte order)"},
    {"bgr", 0, Value::None, kAnyCommand,
     [](const std::string&, CommandLine& line, std::string&) {
         return line.options.layout.bgr = true;
     },
     "--bgr", "blue in the top five bits, red in the bottom five"},
    {"output", 'o', Value::Required, kHeader, SetOutput, "-o, --output FILE",
     "header: write FILE (replaced whole, or not at all)\ninstead of standard output"},
    {"style", 0, Value::Required, kHeader, SetStyle, "--style STYLE",
     "header: define (default: '#define NAME  0xF800'),\nconst (C, uint16_t), constexpr (C++), "
     "enum, rust"},
    {"prefix", 0, Value::Required, kHeader, SetPrefix, "--prefix P",
     "header: put P before every name"},
    {"guard", 0, Value::Optional, kHeader, SetGuard, "--guard[=NAME]",
     "header: include guard, by default from FILE's name"},
    {"comment", 0, Value::Optional, kHeader, SetComment, "--comment[=rgb|hex]",
     "header: the colour after each code,\n/* 255, 128, 0 */ or /* #FF8000 */"},
    {"eol", 0, Value::Required, kHeader, SetEol, "--eol lf|crlf",
     "header: line ends (default crlf)"},
    {"sanitize", 0, Value::None, kHeader,
     [](const std::string&, CommandLine& line, std::string&) {
         return line.options.sanitize = true;
     },
     "--sanitize",
     "header: repair names that C cannot take, name the\nnameless, number names given twice; each "
     "repair is\na "
     "warning"},
    {"check", 0, Value::None, kHeader,
     [](const std::string&, CommandLine& line, std::string&) { return line.options.check = true; },
     "--check",
     "header: write nothing; exit 0 when FILE holds what\nwould be written, else 1 and why"},
    {"help", 'h', Value::None, kAnyCommand | kStandalone,
     [](const std::string&, CommandLine& line, std::string&) {
         line.command = Command::Help;
         return true;
     },
     "-h, --help", "this text"},
    {"version", 'V', Value::None, kAnyCommand | kStandalone,
     [](const std::string&, CommandLine& line, std::string&) {
         line.command = Command::Version;
         return true;
     },
     "-V, --version", "the version"},
};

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

unsigned CommandBit(Command command) {
    switch (command) {
    case Command::Code:
        return kCode;
    case Command::Decode:
        return kDecode;
    case Command::Header:
        return kHeader;
    case Command::Help:
    case Command::Version:
        break;
    }
    return kAnyCommand;
}

bool ParseCommandName(const std::string& arg, Command& command, std::string& error) {
    if (arg == "code")
        command = Command::Code;
    else if (arg == "decode")
        command = Command::Decode;
    else if (arg == "header")
        command = Command::Header;
    else
        error = "unknown command " + Quoted(arg) + " (code, decode or header)";
    return error.empty();
}

void CheckHeaderOptions(const HeaderOptions& o, std::string& error) {
    const NameProblem guardProblem =
        o.guardName.empty() ? NameProblem::None : FindNameProblem(o.guardName, false);
    if (o.guard && o.style == HeaderStyle::Rust)
        error = "--guard does not go with --style rust (Rust has no include guards)";
    else if (guardProblem != NameProblem::None)
        error = "--guard " + Quoted(o.guardName) + " " + DescribeNameProblem(guardProblem);
    else if (o.guard && o.guardName.empty() && o.output.empty())
        error = "--guard needs a NAME (--guard=NAME) when the header goes to standard output";
    else if (o.check && o.output.empty())
        error = "--check needs -o FILE, the header to compare";
}

bool CheckOperands(CommandLine& line, std::string& error) {
    switch (line.command) {
    case Command::Code:
    case Command::Decode:
        if (line.operands.empty())
            error =
                line.command == Command::Code ? "code: no COLOUR given" : "decode: no CODE given";
        break;
    case Command::Header:
        if (line.operands.size() != 1) {
            error = line.operands.empty() ? "header: no PALETTE given" : "header: one PALETTE only";
            break;
        }
        line.options.palette = line.operands[0];
        line.operands.clear();
        CheckHeaderOptions(line.options, error);
        break;
    case Command::Help:
    case Command::Version:
        break;
    }
    return error.empty();
}

} // namespace

std::string UsageText() {
    constexpr std::size_t kColumn = 26; // where the right column starts, after two spaces
    std::string text = kUsageHead;
    for (const Option& option : kOptions) {
        std::string left = std::string("  ") + option.usage;
        left.resize(2 + kColumn, ' ');
        text += left;
        for (const char* p = option.help; *p; ++p) {
            text += *p;
            if (*p == '\n')
                text += std::string(2 + kColumn, ' ');
        }
        text += '\n';
    }
    return text + kUsageTail;
}

bool ParseCommandLine(const std::vector<std::string>& args, CommandLine& line, std::string& error) {
    line = CommandLine();
    error.clear();
    bool haveCommand = false, optionsEnded = false;
    std::string commandName;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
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
            option = FindLong(name);
        } else if (isOption) {
            option = FindShort(arg[1]);
            if (option && arg.size() > 2) {
                value = arg.substr(2);
                hasValue = true;
            }
            if (option && hasValue && option->value != Value::Required)
                option = nullptr;
            if (option)
                name = option->name;
        }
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
        if (!(option->commands & CommandBit(line.command))) {
            error = "option '--" + name + "' does not go with '" + commandName + "'";
            return false;
        }
        if (option->value == Value::Required && !hasValue) {
            if (i + 1 >= args.size()) {
                error = "option " + Quoted(arg) + " needs a value";
                return false;
            }
            value = args[++i];
        } else if (option->value == Value::None && hasValue) {
            error = "option '--" + name + "' takes no value";
            return false;
        }
        if (!option->set(value, line, error))
            return false;
        if (line.command == Command::Help || line.command == Command::Version)
            return true;
    }
    if (!haveCommand) {
        error = "no command given";
        return false;
    }
    return CheckOperands(line, error);
}
