// code, decode, --help, --version and usage errors of the real program.
#include "RunCli.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

using Args = std::vector<std::string>;

// Puts the platform's line end after each line, the last included, so comparing with the whole
// output also catches a missing final line end or an extra line.
std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + kNl;
    return text;
}

// One run that must succeed: the arguments, and the lines expected on standard output, without
// their line ends, which Lines adds.
struct OutputCase {
    Args args;
    std::vector<std::string> lines;
};

TEST(CliCommands, CodePrintsOneCodeALine) {
    // The rules part where scaling leaves a fraction. Blue 128 is 128 * 31 / 255 = 15.6 in five
    // bits: floor gives 15 (0x000F), round gives 16 (0x0010), and shift takes 128 >> 3 = 16. In
    // the case with every option, #123456 shifts to red 2, green 13 and blue 10; with blue on top
    // that is 0x51A2, and the swap of its bytes makes it 0xA251. The first case gives no rule and
    // so fixes the default, which takes 128 down to 15 and 31.
    const OutputCase cases[] = {
        {{"code", "#FF0000", "00FF00", "0x0000FF", "128,128,128"},
         {"0xF800", "0x07E0", "0x001F", "0x7BEF"}},
        {{"code", "--rule", "floor", "0,0,128", "192,192,192"}, {"0x000F", "0xBDF7"}},
        {{"code", "--rule", "shift", "0,0,128", "192,192,192"}, {"0x0010", "0xC618"}},
        {{"code", "--rule=round", "0,0,128", "255,165,0"}, {"0x0010", "0xFD20"}},
        {{"code", "--swap", "#FF0000"}, {"0x00F8"}},
        {{"code", "--bgr", "#FF0000"}, {"0x001F"}},
        {{"code", "#123456", "--bgr", "--swap", "--rule", "shift"}, {"0xA251"}},
        {{"code", "--", "0,0,255"}, {"0x001F"}},
    };
    for (const OutputCase& c : cases) {
        const CliResult r = RunCli(c.args);
        // The second argument labels a failure, so each row of the table needs at least two.
        EXPECT_EQ(r.status, 0) << c.args[1];
        EXPECT_EQ(r.out, Lines(c.lines)) << c.args[1];
        // A successful run must leave standard error empty, with no warnings or notes.
        EXPECT_EQ(r.err, "");
    }
}

TEST(CliCommands, DecodePrintsTheShownColorAndTheFields) {
    // Fields are stretched to the full range of 0 to 255, so 31 and 63 both show as FF. In 0x7BEF,
    // red 15 becomes 15 * 255 / 31 = 123 (7B) and green 31 becomes 31 * 255 / 63 = 125 (7D), so an
    // equal share of the range still looks slightly uneven. The last two cases read back the codes
    // that the test above gets for red with --swap and --bgr.
    const OutputCase cases[] = {
        {{"decode", "0xF800", "07E0", "0x001F", "0xFFFF", "0"},
         {"#FF0000 r5=31 g6=0 b5=0", "#00FF00 r5=0 g6=63 b5=0", "#0000FF r5=0 g6=0 b5=31",
          "#FFFFFF r5=31 g6=63 b5=31", "#000000 r5=0 g6=0 b5=0"}},
        {{"decode", "0x7BEF", "0x0821"}, {"#7B7D7B r5=15 g6=31 b5=15", "#080408 r5=1 g6=1 b5=1"}},
        {{"decode", "--swap", "0x00F8"}, {"#FF0000 r5=31 g6=0 b5=0"}},
        {{"decode", "--bgr", "0x001F"}, {"#FF0000 r5=31 g6=0 b5=0"}},
    };
    for (const OutputCase& c : cases) {
        const CliResult r = RunCli(c.args);
        EXPECT_EQ(r.status, 0) << c.args[1];
        EXPECT_EQ(r.out, Lines(c.lines)) << c.args[1];
    }
}

// The format's width and base reach the printed code; decode reads a code of the same format.
TEST(CliCommands, FormatsAndNumberBases) {
    // The number of hex digits follows the format: grey4 prints two although it uses only the low
    // four bits. In the rgb666 case each field fills the upper six bits of its byte, so 0xFC is 63
    // and 0x80 is 32. In argb1555 with --bgr, 0x801F is the alpha bit plus 31 in the lowest field,
    // which then holds red. White coded as argb4444 gets its alpha bits set, hence 0xFFFF.
    const OutputCase cases[] = {
        {{"code", "--decimal", "#FF0000", "0,0,0", "#FFFFFF"}, {"63488", "0", "65535"}},
        {{"code", "--format", "rgb332", "--decimal", "#FFFFFF"}, {"255"}},
        {{"code", "--format", "grey4", "#000000", "#FFFFFF"}, {"0x00", "0x0F"}},
        {{"code", "--format", "rgb888", "--bgr", "#123456"}, {"0x563412"}},
        {{"code", "--format=argb4444", "#FFFFFF"}, {"0xFFFF"}},
        {{"decode", "--format", "rgb666", "0xFC8000"}, {"#FF8200 r6=63 g6=32 b6=0"}},
        {{"decode", "--format", "grey1", "1", "0"}, {"#FFFFFF grey1=1", "#000000 grey1=0"}},
        {{"decode", "--format", "argb1555", "--bgr", "0x801F"}, {"#FF0000 a1=1 r5=31 g5=0 b5=0"}},
    };
    for (const OutputCase& c : cases) {
        const CliResult r = RunCli(c.args);
        // The third argument is the label here, because the second is often just --format; each
        // row has at least three.
        EXPECT_EQ(r.status, 0) << c.args[2] << r.err;
        EXPECT_EQ(r.out, Lines(c.lines)) << c.args[2];
    }
}

// Decoding and coding again must give back the same code. 0x8A11 has the fields 17, 16 and 17,
// shown as 140, 65 and 140. Round gets 140 * 31 / 255 = 17.02 and 65 * 63 / 255 = 16.06, shift
// gets 140 >> 3 = 17 and 65 >> 2 = 16, so both return to the start.
TEST(CliCommands, CodeOfADecodedCodeIsTheCode) {
    const CliResult decoded = RunCli({"decode", "0x8A11"});
    // The line begins with the colour as #RRGGBB, seven characters; the fields after it are cut
    // off.
    const std::string color = decoded.out.substr(0, 7);
    EXPECT_EQ(RunCli({"code", "--rule", "round", color}).out, Lines({"0x8A11"}));
    EXPECT_EQ(RunCli({"code", "--rule", "shift", color}).out, Lines({"0x8A11"}));
}

TEST(CliCommands, HelpAndVersion) {
    // The last case gives header no palette, which is an error of status 2 on its own; the request
    // for help comes first.
    for (const Args& args : {Args{"--help"}, Args{"-h"}, Args{"header", "--help"}}) {
        const CliResult r = RunCli(args);
        EXPECT_EQ(r.status, 0);
        // Searching backwards from position 0 can match only at the very start, so this tests how
        // the output begins.
        EXPECT_EQ(r.out.rfind("Usage: tintora-cli code", 0), 0u) << r.out;
        EXPECT_NE(r.out.find("--rule floor|shift|round"), std::string::npos);
    }
    for (const char* option : {"--version", "-V"}) {
        const CliResult r = RunCli({option});
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, "tintora-cli " + std::string(ProjectVersion()) + kNl);
    }
}

// A --help or --version that is the value of another option is that value, not a request.
TEST(CliCommands, HelpAndVersionAsOptionValuesAreValues) {
    // --help stands where --rule expects its value, so it is judged as a rule and refused; no help
    // text may appear on standard output.
    const CliResult rule = RunCli({"code", "#000000", "--rule", "--help"});
    EXPECT_EQ(rule.status, 2);
    // Only the first line is compared, as more may follow it. Cutting at either character keeps
    // the '\r' of a Windows line end out of the comparison.
    EXPECT_EQ(rule.err.substr(0, rule.err.find_first_of("\r\n")),
              "tintora-cli: --rule takes floor, shift or round, not '--help'");
    EXPECT_EQ(rule.out, "");

    // Here --version is the name of the output file, so the run goes on to the palette and fails
    // there with status 1. That needs the palette to be absent from the working directory; if
    // --version were taken as a request, the status would be 0 and the version printed.
    const CliResult output = RunCli({"header", "-o", "--version", "no-such-palette.gpl"});
    EXPECT_EQ(output.status, 1);
    EXPECT_NE(output.err.find("no-such-palette.gpl"), std::string::npos) << output.err;
    EXPECT_EQ(output.out, "");
}

// The usage text fits a terminal of 80 columns, and says every option it takes.
TEST(CliCommands, HelpFitsEightyColumns) {
    const std::string help = RunCli({"--help"}).out;
    std::size_t start = 0, lines = 0;
    while (start < help.size()) {
        const std::size_t end = help.find('\n', start);
        const std::string line = help.substr(start, end - start);
        // The comparison counts as 1 when the line ends in '\r', which is thus not counted as a
        // column. The check for an empty line must come first, since back() may not be called on
        // an empty string.
        EXPECT_LE(line.size() - (!line.empty() && line.back() == '\r'), 80u) << line;
        start = end + 1;
        ++lines;
    }
    // Without this, an empty or very short output would pass the width check above, having hardly
    // a line to measure.
    EXPECT_GT(lines, 20u);
    for (const char* option :
         {"--style", "--check", "--sanitize", "--comment[=rgb|hex]", "-V, --version"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
}

#ifdef _WIN32
// The version blocks of the window program and of the console program itself, and the
// console program's --version, all say the project's version.
TEST(CliCommands, VersionIsTheVersionBlocksOfBothPrograms) {
    // Both variables must hold the path of a built program. ASSERT leaves the whole test at the
    // first one that fails, so a problem with the window program keeps the console program from
    // being looked at.
    for (const char* variable : {"TINTORA_EXE", "TINTORA_CLI"}) {
        const char* exe = std::getenv(variable);
        ASSERT_TRUE(exe && *exe) << variable << " is not set";
        // The function demands this argument but only sets it to zero; nothing is to be read from
        // it.
        DWORD ignored = 0;
        const DWORD size = GetFileVersionInfoSizeA(exe, &ignored);
        ASSERT_GT(size, 0u) << exe;
        std::vector<char> block(size);
        ASSERT_TRUE(GetFileVersionInfoA(exe, 0, size, block.data()));
        // VerQueryValueA does not copy: info will point into block, which therefore has to stay
        // alive and unchanged while info is used.
        VS_FIXEDFILEINFO* info = nullptr;
        UINT length = 0;
        // The path "\\" asks for the root of the block, the fixed part that holds the versions as
        // numbers, whatever languages the texts are in.
        ASSERT_TRUE(VerQueryValueA(block.data(), "\\", reinterpret_cast<void**>(&info), &length));
        // File version and product version are separate fields and could drift apart, so each is
        // compared on its own.
        const std::pair<DWORD, DWORD> versions[] = {
            {info->dwFileVersionMS, info->dwFileVersionLS},
            {info->dwProductVersionMS, info->dwProductVersionLS}};
        for (const auto& [ms, ls] : versions) {
            // Each 32-bit half holds two parts, the high word first: 0x00010002 and 0x00030004
            // make 1.2.3.4. All four parts are written out, so --version has to print four as
            // well, zeros included.
            const std::string fromBlock =
                std::to_string(HIWORD(ms)) + "." + std::to_string(LOWORD(ms)) + "." +
                std::to_string(HIWORD(ls)) + "." + std::to_string(LOWORD(ls));
            EXPECT_EQ(RunCli({"--version"}).out, "tintora-cli " + fromBlock + kNl) << exe;
        }
    }
}
#endif

// One run that must fail. Status 2 stands for a command line that is wrong in itself, such as an
// unknown option or a bad option value; status 1 for a colour, code or file that cannot be used.
struct ErrorCase {
    Args args;
    int status;
    std::string message; // the first line of standard error
};

// After "--" a word that starts with a dash is an operand: here a colour or code, and a bad one.
TEST(CliCommands, DoubleDashMakesADashWordAnOperand) {
    // Without the "--" these words would be options: a swap, and requests for help and the
    // version. After it they are read as colours or codes and fail as such with status 1, rather
    // than 2 for wrong usage or 0 for help.
    const ErrorCase cases[] = {
        {{"code", "--", "--swap"},
         1,
         "tintora-cli: '--swap' is not a colour (#RRGGBB, RRGGBB, 0xRRGGBB or R,G,B)"},
        {{"code", "#000000", "--", "-h"},
         1,
         "tintora-cli: '-h' is not a colour (#RRGGBB, RRGGBB, 0xRRGGBB or R,G,B)"},
        {{"decode", "--", "--version"},
         1,
         "tintora-cli: '--version' is not a 16-bit code (0xHHHH or HHHH)"},
    };
    for (const ErrorCase& c : cases) {
        const CliResult r = RunCli(c.args);
        EXPECT_EQ(r.status, c.status) << c.message;
        EXPECT_EQ(r.err.substr(0, r.err.find_first_of("\r\n")), c.message);
        // Help or version text would land on standard output, so an empty one shows that neither
        // request was obeyed.
        EXPECT_EQ(r.out, "") << c.message;
    }
}

TEST(CliCommands, UsageErrorsExitWithTwoAndBadValuesWithOne) {
    // Control characters in an argument must come back as visible escapes: the ESC byte as \x1B
    // and the carriage return as \r, so a message cannot steer the terminal or break its own line.
    // Some values lie just outside their range: 0x10000 needs 17 bits, 0x100 needs nine, and
    // 0x8000 fits 16 bits but sets the one that rgb555 leaves unused. The header cases expect
    // status 2 for their options; a palette that cannot be read would give 1, as seen above.
    const ErrorCase cases[] = {
        {{}, 2, "tintora-cli: no command given"},
        {{"paint"},
         2,
         "tintora-cli: unknown command 'paint' (code, decode, header, preview, image, font or "
         "panels)"},
        {{"code"}, 2, "tintora-cli: code: no COLOUR given"},
        {{"decode"}, 2, "tintora-cli: decode: no CODE given"},
        {{"header"}, 2, "tintora-cli: header: no PALETTE given"},
        {{"header", "a.gpl", "b.gpl"}, 2, "tintora-cli: header: one PALETTE only"},
        {{"code", "--rule", "nearest", "#000000"},
         2,
         "tintora-cli: --rule takes floor, shift or round, not 'nearest'"},
        {{"code", "#000000", "--rule"}, 2, "tintora-cli: option '--rule' needs a value"},
        {{"code", "--prefix", "X", "#000000"},
         2,
         "tintora-cli: option '--prefix' does not go with 'code'"},
        {{"decode", "--rule", "shift", "0"},
         2,
         "tintora-cli: option '--rule' does not go with 'decode'"},
        {{"code", "--fast", "#000000"}, 2, "tintora-cli: unknown option '--fast'"},
        {{"code", "-x", "#000000"}, 2, "tintora-cli: unknown option '-x'"},
        {{"code", "--swap=yes", "#000000"}, 2, "tintora-cli: option '--swap' takes no value"},
        {{"header", "p.txt", "--eol", "cr"}, 2, "tintora-cli: --eol takes lf or crlf, not 'cr'"},
        {{"header", "p.txt", "--prefix", "9_"},
         2,
         "tintora-cli: --prefix '9_' cannot start a C identifier"},
        {{"header", "p.txt", "--guard=A-B", "-o", "x.h"},
         2,
         "tintora-cli: --guard 'A-B' is not a C identifier"},
        {{"header", "p.txt", "--guard=_COLORS_H", "-o", "x.h"},
         2,
         "tintora-cli: --guard '_COLORS_H' is reserved in C and C++ (a leading '_' or '__')"},
        {{"header", "p.txt", "--guard=EOF", "-o", "x.h"},
         2,
         "tintora-cli: --guard 'EOF' is a name of the C library"},
        {{"header", "p.txt", "--prefix", "_LCD"},
         2,
         "tintora-cli: --prefix '_LCD' would make every name reserved (a leading '_' or '__')"},
        {{"header", "p.txt", "--prefix", "LCD__"},
         2,
         "tintora-cli: --prefix 'LCD__' would make every name reserved (a leading '_' or '__')"},
        {{"header", "p.txt", "--style", "c"},
         2,
         "tintora-cli: --style takes define, const, constexpr, enum, rust or lvgl, not 'c'"},
        {{"header", "p.txt", "--style", "rust", "--guard", "-o", "x.rs"},
         2,
         "tintora-cli: --guard does not go with --style rust (Rust has no include guards)"},
        {{"header", "p.txt", "--comment=octal"},
         2,
         "tintora-cli: --comment takes rgb or hex, not 'octal'"},
        {{"header", "p.txt", "--check"},
         2,
         "tintora-cli: --check needs -o FILE, the header to compare"},
        {{"head\x1B[2Jer"},
         2,
         "tintora-cli: unknown command 'head\\x1B[2Jer' (code, decode, header, preview, image, "
         "font or panels)"},
        {{"header", "p.txt", "--guard"},
         2,
         "tintora-cli: --guard needs a NAME (--guard=NAME) when the header goes to standard "
         "output"},
        {{"code", "#00000G"},
         1,
         "tintora-cli: '#00000G' is not a colour (#RRGGBB, RRGGBB, 0xRRGGBB or R,G,B)"},
        {{"code", "#00\r00"},
         1,
         "tintora-cli: '#00\\r00' is not a colour (#RRGGBB, RRGGBB, 0xRRGGBB or R,G,B)"},
        {{"code", "#000000", "1,2,300"}, 1, "tintora-cli: channel value 300 is above 255"},
        {{"decode", "0x10000"}, 1, "tintora-cli: '0x10000' is not a 16-bit code (0xHHHH or HHHH)"},
        {{"code", "--format", "rgb656", "#000000"},
         2,
         "tintora-cli: --format takes rgb565, bgr565, rgb555, argb1555, rgb444, argb4444, "
         "rgb332, rgb666, rgb888, argb8888, xrgb8888, argb8565, rgb565a8, grey8, grey4, grey2, "
         "grey1, al88, a8, a4, a2 or a1, not 'rgb656'"},
        {{"code", "--format", "rgb888", "--swap", "#000000"},
         2,
         "tintora-cli: --swap exchanges the two bytes of a 16-bit code; rgb888 codes have 24 "
         "bits"},
        {{"decode", "--format", "rgb332", "--swap", "0"},
         2,
         "tintora-cli: --swap exchanges the two bytes of a 16-bit code; rgb332 codes have 8 bits"},
        {{"code", "--format", "grey4", "--bgr", "#000000"},
         2,
         "tintora-cli: --bgr reverses the order of red, green and blue; grey4 has one grey level"},
        {{"decode", "--decimal", "0"},
         2,
         "tintora-cli: option '--decimal' does not go with 'decode'"},
        {{"header", "p.txt", "--style", "lvgl", "--swap"},
         2,
         "tintora-cli: --style lvgl does not go with --swap (lv_color_hex takes the colour as "
         "0xRRGGBB, and LVGL swaps the bytes itself: LV_COLOR_16_SWAP, RGB565_SWAPPED)"},
        {{"header", "p.txt", "--style", "lvgl", "--format", "grey4"},
         2,
         "tintora-cli: --style lvgl needs a colour format, not grey4 (lv_color_hex takes the "
         "colour as 0xRRGGBB)"},
        {{"header", "p.txt", "--style", "lvgl", "--format", "argb1555"},
         2,
         "tintora-cli: --style lvgl needs a format without alpha, not argb1555 (lv_color_hex "
         "takes the colour as 0xRRGGBB, no alpha)"},
        {{"header", "p.txt", "--style", "lvgl", "--decimal"},
         2,
         "tintora-cli: --style lvgl does not go with --decimal (lv_color_hex takes the colour as "
         "0xRRGGBB)"},
        {{"decode", "--format", "rgb555", "0x8000"},
         1,
         "tintora-cli: '0x8000' sets bits that rgb555 does not use: bit 15 unused (0), bits "
         "14-10 red, 9-5 green, 4-0 blue"},
        {{"decode", "--format", "rgb332", "0x100"},
         1,
         "tintora-cli: '0x100' is not an 8-bit code (0xHH or HH)"},
    };
    for (const ErrorCase& c : cases) {
        const CliResult r = RunCli(c.args);
        EXPECT_EQ(r.status, c.status) << c.message;
        // The whole first line must match, so rewording a message or adding a command, format or
        // style to a list means changing the cases here too.
        EXPECT_EQ(r.err.substr(0, r.err.find_first_of("\r\n")), c.message);
        // This holds even where an earlier operand was good: with "#000000" and "1,2,300" the code
        // of the first colour must not be printed before the second is refused.
        EXPECT_EQ(r.out, "") << c.message;
        // The pointer to --help belongs to wrong usage; for status 1 its presence is not checked
        // either way.
        if (c.status == 2) {
            EXPECT_NE(r.err.find("Try 'tintora-cli --help'"), std::string::npos) << c.message;
        }
    }
}

} // namespace
