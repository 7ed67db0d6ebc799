#include "CommandLine.h"

#include "IdentifierRules.h"
#include "PrintableText.h"

const char kUsage[] =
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
    "Options:\n"
    "  --rule floor|shift|round  8 bits to 5/6: floor (default, as the Tintora\n"
    "                            window program), shift (top bits), round (nearest\n"
    "                            level)\n"
    "  --swap                    the code's two bytes exchanged (SPI byte order)\n"
    "  --bgr                     blue in the top five bits, red in the bottom five\n"
    "  -o, --output FILE         header: write FILE (replaced whole, or not at all)\n"
    "                            instead of standard output\n"
    "  --style STYLE             header: define (default: '#define NAME  0xF800'),\n"
    "                            const (C, uint16_t), constexpr (C++), enum, rust\n"
    "  --prefix P                header: put P before every name\n"
    "  --guard[=NAME]            header: include guard, by default from FILE's name\n"
    "  --comment[=rgb|hex]       header: the colour after each code,\n"
    "                            /* 255, 128, 0 */ or /* #FF8000 */\n"
    "  --eol lf|crlf             header: line ends (default crlf)\n"
    "  --sanitize                header: repair names that C cannot take, name the\n"
    "                            nameless, number names given twice; each repair is\n"
    "                            a warning\n"
    "  --check                   header: write nothing; exit 0 when FILE holds what\n"
    "                            would be written, else 1 and why\n"
    "  -h, --help                this text\n"
    "  -V, --version             the version\n"
    "\n"
    "Exit status: 0 done, 1 bad input, a file that cannot be read or written, or\n"
    "--check found a difference; 2 usage.\n";

namespace {

enum class Value { None, Required, Optional };

struct OptionInfo {
    const char* name;
    Value value;
    bool forCode, forDecode;
};

// Every command takes --help; the rest as the usage text says.
const OptionInfo kOptions[] = {
    {"rule", Value::Required, true, false},     {"swap", Value::None, true, true},
    {"bgr", Value::None, true, true},           {"output", Value::Required, false, false},
    {"prefix", Value::Required, false, false},  {"guard", Value::Optional, false, false},
    {"comment", Value::Optional, false, false}, {"eol", Value::Required, false, false},
    {"sanitize", Value::None, false, false},    {"style", Value::Required, false, false},
    {"check", Value::None, false, false},
};

const OptionInfo* FindOption(const std::string& name) {
    for (const OptionInfo& info : kOptions)
        if (name == info.name)
            return &info;
    return nullptr;
}

bool AllowedFor(const OptionInfo& info, Command command) {
    return command == Command::Header || (command == Command::Code && info.forCode) ||
           (command == Command::Decode && info.forDecode);
}

bool ApplyOption(const std::string& name, const std::string& value, HeaderOptions& o, std::string& error) {
    if (name == "rule") {
        if (value == "floor")
            o.rule = ScaleRule::Floor;
        else if (value == "shift")
            o.rule = ScaleRule::Shift;
        else if (value == "round")
            o.rule = ScaleRule::Round;
        else
            error = "--rule takes floor, shift or round, not " + Quoted(value);
    } else if (name == "swap") {
        o.layout.swap = true;
    } else if (name == "bgr") {
        o.layout.bgr = true;
    } else if (name == "output") {
        if (value.empty() || value == "-")
            error = "--output needs a file name (without -o the header goes to standard output)";
        o.output = value;
    } else if (name == "prefix") {
        const NameProblem problem = value.empty() ? NameProblem::None : FindNameProblem(value, false);
        if (problem == NameProblem::NotIdentifier)
            error = "--prefix " + Quoted(value) + " cannot start a C identifier";
        else if (problem == NameProblem::Reserved)
            error = "--prefix " + Quoted(value) + " would make every name reserved (a leading '_' or '__')";
        o.prefix = value;
    } else if (name == "guard") {
        o.guard = true;
        o.guardName = value;
    } else if (name == "comment") {
        if (value.empty() || value == "rgb")
            o.comment = CommentForm::Decimal;
        else if (value == "hex")
            o.comment = CommentForm::Hex;
        else
            error = "--comment takes rgb or hex, not " + Quoted(value);
    } else if (name == "style") {
        if (!ParseHeaderStyle(value, o.style))
            error = "--style takes define, const, constexpr, enum or rust, not " + Quoted(value);
    } else if (name == "check") {
        o.check = true;
    } else if (name == "eol") {
        if (value == "lf" || value == "crlf")
            o.crlf = value == "crlf";
        else
            error = "--eol takes lf or crlf, not " + Quoted(value);
    } else if (name == "sanitize") {
        o.sanitize = true;
    }
    return error.empty();
}

void CheckHeaderOptions(const HeaderOptions& o, std::string& error) {
    const NameProblem guardProblem = o.guardName.empty() ? NameProblem::None : FindNameProblem(o.guardName, false);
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
            error = line.command == Command::Code ? "code: no COLOUR given" : "decode: no CODE given";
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

bool ParseCommandLine(const std::vector<std::string>& args, CommandLine& line, std::string& error) {
    line = CommandLine();
    error.clear();
    bool haveCommand = false, optionsEnded = false;
    std::string commandName;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--")
            break;
        if (arg == "--help" || arg == "-h") {
            line.command = Command::Help;
            return true;
        }
        if (arg == "--version" || arg == "-V") {
            line.command = Command::Version;
            return true;
        }
    }
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool isOption = !optionsEnded && arg.size() > 1 && arg[0] == '-';
        if (!isOption || !haveCommand) {
            if (!haveCommand) {
                if (arg == "code")
                    line.command = Command::Code;
                else if (arg == "decode")
                    line.command = Command::Decode;
                else if (arg == "header")
                    line.command = Command::Header;
                else {
                    error = "unknown command " + Quoted(arg) + " (code, decode or header)";
                    return false;
                }
                haveCommand = true;
                commandName = arg;
            } else {
                line.operands.push_back(arg);
            }
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        std::string name, value;
        bool hasValue = false;
        if (arg[1] == '-') {
            const std::size_t eq = arg.find('=');
            name = arg.substr(2, eq == std::string::npos ? std::string::npos : eq - 2);
            if (eq != std::string::npos) {
                value = arg.substr(eq + 1);
                hasValue = true;
            }
        } else if (arg[1] == 'o') {
            name = "output";
            if (arg.size() > 2) {
                value = arg.substr(2);
                hasValue = true;
            }
        } else {
            error = "unknown option " + Quoted(arg);
            return false;
        }
        const OptionInfo* info = FindOption(name);
        if (!info) {
            error = "unknown option " + Quoted(arg);
            return false;
        }
        if (!AllowedFor(*info, line.command)) {
            error = "option '--" + name + "' does not go with '" + commandName + "'";
            return false;
        }
        if (info->value == Value::Required && !hasValue) {
            if (i + 1 >= args.size()) {
                error = "option " + Quoted(arg) + " needs a value";
                return false;
            }
            value = args[++i];
        } else if (info->value == Value::None && hasValue) {
            error = "option '--" + name + "' takes no value";
            return false;
        }
        if (!ApplyOption(name, value, line.options, error))
            return false;
    }
    if (!haveCommand) {
        error = "no command given";
        return false;
    }
    return CheckOperands(line, error);
}
