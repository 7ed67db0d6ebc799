/*
 * Builds the usage lines and the whole --help text from the program's tables, so that a new row
 * shows up without a change here. UsageLine puts a command's line together from options spelled by
 * Spelled, UsageLines collects these lines, and UsageText wraps them and adds the sections below.
 * Padded makes the left columns and Wrapped breaks running text; help text that carries its own
 * line breaks is indented instead.
 */
#include "commandline/UsageText.h"

#include "PixelFormat.h"
#include "arrays/ImageForms.h"
#include "commandline/CommandLineTables.h"
#include "fontforms/FontForms.h"
#include "header/HeaderStyles.h"
#include "palette/PaletteForms.h"
#include "reading/Picture.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr std::size_t kWidth = 78;  // no line of the help is longer
constexpr std::size_t kColumn = 26; // where the options' right column starts, after two spaces

const char kAbout[] =
    "Colour codes and headers for display firmware: 16-bit RGB 5:6:5 by default.\n";

const char kTail[] =
    "\n"
    "--swap goes with the 16-bit formats only, --bgr with the colour formats only.\n"
    "\n"
    "Exit status: 0 done, 1 bad input, a file that cannot be read or written, or\n"
    "--check found a difference; 2 usage.\n";

// The words, a line at most kWidth long each, lines after the first starting at indent.
std::string Wrapped(const std::string& start, const std::string& words, std::size_t indent) {
    // text gathers the whole result, while line holds only the current output line, so that its
    // length can be measured.
    std::string text = start, line = start;
    std::size_t pos = 0;
    bool first = true;
    while (pos < words.size()) {
        std::size_t end = words.find(' ', pos);
        if (end == std::string::npos)
            end = words.size();
        const std::string word = words.substr(pos, end - pos);
        pos = end + 1;
        // The 1 is the space before the word: after 70 characters a word of 7 still fits (78), one
        // of 8 moves to the next line. The first word follows start directly, without a space or a
        // break, so start must bring its own spacing.
        if (!first && line.size() + 1 + word.size() > kWidth) {
            text += "\n" + std::string(indent, ' ');
            line = std::string(indent, ' ');
        } else if (!first) {
            text += " ";
            line += " ";
        }
        text += word;
        line += word;
        first = false;
    }
    return text + "\n";
}

// Call it only for options that take a value, as valueName may be null otherwise. An option with
// wordsInHelp set must have a words function.
std::string ValueOf(const Option& o, bool words) {
    if (words && o.wordsInHelp) {
        std::string value;
        for (std::string_view word : o.words())
            value += std::string(value.empty() ? "" : "|") + std::string(word);
        return value;
    }
    return o.valueName;
}

// "-o FILE", "--rule RULE", "--guard[=NAME]"; the words instead of the name in the help's
// left column when the option says so: "--rule floor|shift|round".
std::string Spelled(const Option& o, bool inHelp) {
    // With a short name the usage shows only "-o", the help "-o, --output"; without one both show
    // the long form.
    std::string text = o.shortName && inHelp ? std::string("-") + o.shortName + ", --"
                       : o.shortName         ? std::string("-") + o.shortName
                                             : "--";
    if (!o.shortName || inHelp)
        text += o.name;
    if (o.value == Value::Required)
        text += " " + ValueOf(o, inHelp);
    else if (o.value == Value::Optional)
        text += "[=" + ValueOf(o, inHelp) + "]";
    return text;
}

// "tintora-cli code [--format F] ... COLOUR..."
std::string UsageLine(const Command& c) {
    std::string before, after;
    for (const Option& o : Options()) {
        if (o.standalone || !TakesOption(c, o.name))
            continue;
        // Options go before or after the operands, as in "PALETTE [-o FILE]". Under [OPTIONS] only
        // those after the operands are still spelled out, so before stays empty until it is
        // replaced below.
        std::string& part = o.afterOperands ? after : before;
        if (!o.afterOperands && c.usageSaysOptions)
            continue;
        part += " [" + Spelled(o, false) + "]";
    }
    if (c.usageSaysOptions)
        before = " [OPTIONS]";
    const std::string operand = c.count == Operands::None ? "" : " " + std::string(c.operand);
    return "tintora-cli " + std::string(c.name) + before + operand +
           (c.count == Operands::OneOrMore ? "..." : "") + after;
}

std::string PaletteFormList() {
    std::vector<std::string_view> names;
    for (const PaletteForm& f : PaletteForms())
        names.push_back(f.name);
    return Alternatives(names);
}

// The command's summary with the lists it names put in.
std::string Summary(const Command& c) {
    // A summary without the placeholder stays as it is; only the first placeholder is replaced.
    std::string text(c.summary);
    const std::string forms = "{palette forms}";
    const std::size_t at = text.find(forms);
    if (at != std::string::npos)
        text.replace(at, forms.size(), PaletteFormList());
    return text;
}

std::string Padded(std::string text, std::size_t width) {
    // Taking the larger size keeps resize from cutting a text that is already wider than the
    // column.
    text.resize(std::max(width, text.size()), ' ');
    return text;
}

} // namespace

// The command lines must come first and in table order, because DescribeCommands picks them by
// index; the line of standalone options goes last.
std::vector<std::string> UsageLines() {
    std::vector<std::string> lines;
    for (const Command& c : Commands())
        lines.push_back(UsageLine(c));
    std::string standalone;
    for (const Option& o : Options())
        if (o.standalone)
            standalone += std::string(standalone.empty() ? "" : " | ") + "--" + o.name;
    lines.push_back("tintora-cli " + standalone);
    return lines;
}

std::string UsageText() {
    std::string text;
    for (const std::string& line : UsageLines()) {
        // Both strings are seven characters long, which lines up the program name on each usage
        // line.
        const std::string start = text.empty() ? "Usage: " : "       ";
        // Continuation lines start under the command's first option.
        const std::size_t command = line.find(' ', std::string("tintora-cli ").size());
        text += Wrapped(start, line, start.size() + command + 1);
    }
    text += "\n";
    text += kAbout;
    text += "\n";
    // "  preview" has 9 characters and gets two spaces to reach column 11, where wrapped lines go
    // on as well.
    for (const Command& c : Commands())
        text += Wrapped(Padded("  " + std::string(c.name), 11), Summary(c), 11);
    text += "\nOptions:\n";
    for (const Option& option : Options()) {
        // The help starts at column 28. A longer left part is not cut but pushes the help to the
        // right, so it should stay under 28 characters to leave a gap.
        text += Padded("  " + Spelled(option, true), 2 + kColumn);
        for (const char* p = option.help; *p; ++p) {
            text += *p;
            if (*p == '\n')
                text += std::string(2 + kColumn, ' ');
        }
        text += '\n';
    }
    text += "\nFormats (--format):\n";
    // Each format takes two lines, its name with its use and then its layout, both from column 12.
    for (const PixelFormat& f : kPixelFormats)
        text += Padded("  " + std::string(f.name), 12) + std::string(f.use) + "\n" +
                std::string(12, ' ') + DescribeLayout(f, false) + "\n";
    text += "\nStyles (--style):\n";
    for (const HeaderStyle& s : HeaderStyles()) {
        text += Padded("  " + std::string(s.word), 12);
        for (char c : s.help)
            text += c == '\n' ? "\n" + std::string(12, ' ') : std::string(1, c);
        text += "\n";
    }
    text += "\nForms (--as):\n";
    for (const ImageForm& w : ImageForms()) {
        text += Padded("  " + std::string(w.word), 12);
        for (char c : w.help)
            text += c == '\n' ? "\n" + std::string(12, ' ') : std::string(1, c);
        text += "\n";
    }
    text += "\nFont forms (font --as):\n";
    // This help is added as it stands, without the indenting after line breaks that the styles and
    // image forms get.
    for (const FontForm& w : FontForms())
        text += Padded("  " + std::string(w.word), 12) + std::string(w.help) + "\n";
    // The limits come from the constants, so the text follows when they change. The shift by 20
    // turns bytes into whole MiB, rounding down.
    text += "\nPictures (image, preview): PNG, JPEG, BMP or GIF (its first frame), each side\n"
            "up to " +
            std::to_string(kMaxPictureSide) + " pixels, " + std::to_string(kMaxPicturePixels) +
            " pixels in all (" + std::to_string(kMaxResizedPicturePixels) +
            " with --resize), files up\nto " + std::to_string(kMaxPictureFileBytes >> 20) +
            " MiB. The steps run in this order: orientation, crop, rotate/flip,\nresize (fit, "
            "pad), background, tone, dithering, packing.\n";
    return text + kTail;
}
