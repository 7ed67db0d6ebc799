#include "CommandLine.h"

#include "MacroNames.h"

const char kUsage[] =
    "Usage: tintora-cli code [--rule RULE] [--swap] [--bgr] COLOUR...\n"
    "       tintora-cli decode [--swap] [--bgr] CODE...\n"
    "       tintora-cli header [OPTIONS] PALETTE [-o FILE]\n"
    "       tintora-cli --help | --version\n"
    "\n"
    "16-bit RGB 5:6:5 colour codes and #define headers for display firmware.\n"
    "\n"
    "  code     print the code of each COLOUR: #RRGGBB, RRGGBB, 0xRRGGBB or R,G,B\n"
    "  decode   print the colour a CODE (0xHHHH) shows as #RRGGBB and its three fields\n"
    "  header   write '#define NAME  0xHHHH' lines for a palette: a GIMP palette (.gpl)\n"
    "           or lines 'NAME COLOUR'; PALETTE '-' reads standard input\n"
    "\n"
    "Options:\n"
    "  --rule floor|shift|round  8 bits to 5/6: floor (default, as the Tintora window\n"
    "                            program), shift (top bits), round (nearest level)\n"
    "  --swap                    the code's two bytes exchanged (SPI byte order)\n"
    "  --bgr                     blue in the top five bits, red in the bottom five\n"
    "  -o, --output FILE         header: write FILE (replaced whole, or not at all)\n"
    "                            instead of standard output\n"
    "  --prefix P                header: put P before every name\n"
    "  --guard[=NAME]            header: include guard, by default from FILE's name\n"
    "  --comment                 header: append /* r, g, b */ to each line\n"
    "  --eol lf|crlf             header: line ends (default crlf)\n"
    "  --sanitize                header: make names C identifiers (A-Z, 0-9, _)\n"
    "  -h, --help                this text\n"
    "  --version                 the version\n"
    "\n"
    "Exit status: 0 done, 1 bad input or a file that cannot be read or written, 2 usage.\n";

namespace {

struct OptionInfo {
    const char* name;
    bool takesValue;
    bool forCode, forDecode;
};

// Every command takes --help; the rest as the usage text says.
const OptionInfo kOptions[] = {
    {"rule", true, true, false},   {"swap", false, true, true},  {"bgr", false, true, true},
    {"output", true, false, false}, {"prefix", true, false, false}, {"guard", false, false, false},
    {"comment", false, false, false}, {"eol", true, false, false}, {"sanitize", false, false, false},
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
            error = "--rule takes floor, shift or round, not '" + value + "'";
    } else if (name == "swap") {
        o.layout.swap = true;
    } else if (name == "bgr") {
        o.layout.bgr = true;
    } else if (name == "output") {
        if (value.empty() || value == "-")
            error = "--output needs a file name (without -o the header goes to standard output)";
        o.output = value;
    } else if (name == "prefix") {
        if (!value.empty() && !IsCIdentifier(value))
            error = "--prefix '" + value + "' cannot start a C identifier";
        o.prefix = value;
    } else if (name == "guard") {
        o.guard = true;
        o.guardName = value;
    } else if (name == "comment") {
        o.comment = true;
    } else if (name == "eol") {
        if (value == "lf" || value == "crlf")
            o.crlf = value == "crlf";
        else
            error = "--eol takes lf or crlf, not '" + value + "'";
    } else if (name == "sanitize") {
        o.sanitize = true;
    }
    return error.empty();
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
        if (line.options.guard && !line.options.guardName.empty() && !IsCIdentifier(line.options.guardName))
            error = "--guard '" + line.options.guardName + "' is not a C identifier";
        else if (line.options.guard && line.options.guardName.empty() && line.options.output.empty())
            error = "--guard needs a NAME (--guard=NAME) when the header goes to standard output";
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
        if (arg == "--version") {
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
                    error = "unknown command '" + arg + "' (code, decode or header)";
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
            error = "unknown option '" + arg + "'";
            return false;
        }
        const OptionInfo* info = FindOption(name);
        if (!info) {
            error = "unknown option '" + arg + "'";
            return false;
        }
        if (!AllowedFor(*info, line.command)) {
            error = "option '--" + name + "' does not go with '" + commandName + "'";
            return false;
        }
        if (info->takesValue && !hasValue) {
            if (i + 1 >= args.size()) {
                error = "option '" + arg + "' needs a value";
                return false;
            }
            value = args[++i];
        } else if (!info->takesValue && hasValue && name != "guard") {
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
