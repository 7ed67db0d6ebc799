/*
 * Describes the program's options and commands as two constant tables, with the functions that
 * search them. The parser finds an option's row, checks the value against the row's words and
 * calls its setter, which writes into the CommandLine; the chosen command's row then checks the
 * filled line and can run on it. Setters do not look at the command, so an option that several
 * commands share is stored for all of them, and conflicts are left to the command's check. An
 * empty error text means success, and setters count on finding it empty on entry.
 */
#include "commandline/CommandLineTables.h"

#include "color/ColorCommands.h"
#include "color/ColorText.h"
#include "commandline/CommandLine.h"
#include "fit/FitGeometry.h"
#include "font/FontCommand.h"
#include "font/GlyphChoice.h"
#include "fontfiles/FontLimits.h"
#include "fontforms/LvglKerning.h"
#include "header/HeaderCommand.h"
#include "image/ImageCommand.h"
#include "inks/NearestInk.h"
#include "inks/PanelProfiles.h"
#include "inks/PanelsCommand.h"
#include "mapping/IndexPalette.h"
#include "messages/Messages.h"
#include "names/IdentifierRules.h"
#include "preview/PreviewCommand.h"
#include "reading/PictureReader.h"
#include "text/PrintableText.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <iterator>
#include <type_traits>

namespace {

// A row's word, as the option's value names it: its word, or a format's or panel's name.
template <class Row> auto WordOf(const Row& row) -> decltype(std::string_view(row.word)) {
    return row.word;
}
// The return type takes part in overload resolution: a row without a word member drops the
// overload above, one without a name drops this one. A row type with both would make the call
// ambiguous.
template <class Row> auto WordOf(const Row& row) -> decltype(std::string_view(row.name)) {
    return row.name;
}

// The words of a table, an array or a function that returns its rows, in its order: what an
// option's value is one of.
template <const auto& rows> std::vector<std::string_view> WordsOf() {
    // The table is a template argument, so WordsOf<kFitWords> is itself a function without
    // parameters, the kind a row of kOptions holds. Rows that come from a function, such as
    // HeaderStyles, are fetched only when the words are asked for.
    std::vector<std::string_view> words;
    if constexpr (std::is_function_v<std::remove_reference_t<decltype(rows)>>) {
        for (const auto& row : rows())
            words.push_back(WordOf(row));
    } else {
        for (const auto& row : rows)
            words.push_back(WordOf(row));
    }
    return words;
}

// The row the value names; the parser has checked it against the option's words.
template <class Rows> const auto& RowOf(const Rows& rows, const std::string& value) {
    // Some callers keep the address of the row, for instance as the format or the panel, so the
    // rows have to outlive the table object passed in, which may be a temporary.
    for (const auto& row : rows)
        if (WordOf(row) == value)
            return row;
    // Reached only by a value that is none of the words. The parser refuses those first, so a
    // setter that uses RowOf needs its option's words to come from the same table; otherwise a
    // misspelt value would silently select the first row.
    return *std::begin(rows);
}

// SetEol compares with crlf alone and takes any other word as lf, so a word added here needs a
// case there.
std::vector<std::string_view> EolWords() {
    return {"lf", "crlf"};
}

std::vector<std::string_view> OrientationWords() {
    return {"auto", "ignore"};
}

// SetRotate converts these with std::stoul, which throws on text that does not start with a
// number, so the list may hold numbers only.
std::vector<std::string_view> RotateWords() {
    return {"90", "180", "270"};
}

constexpr unsigned kMaxScale = 64; // preview: a 16 x 16 icon as 1024 x 1024

// --rule raises formatGiven just as --format does, so a later check sees that a pixel format's
// values were asked for even when --format is absent.
bool SetRule(const std::string& value, CommandLine& line, std::string&) {
    line.code.pixel.rule = RowOf(kScaleRuleWords, value).rule;
    line.code.formatGiven = true;
    return true;
}

bool SetFormat(const std::string& value, CommandLine& line, std::string&) {
    line.code.format = &RowOf(kPixelFormats, value);
    line.code.formatGiven = true;
    return true;
}

// As in several setters below, the value is stored even when it is refused: the parser stops at
// the first false, so no later step of the parse reads it. A '-' is refused because leaving -o out
// already means standard output.
bool SetOutput(const std::string& value, CommandLine& line, std::string& error) {
    if (value.empty() || value == "-")
        error = "--output needs a file name (without -o the output is standard output)";
    line.output.path = value;
    return error.empty();
}

bool SetStyle(const std::string& value, CommandLine& line, std::string&) {
    line.header.style = &RowOf(HeaderStyles(), value);
    return true;
}

// An empty prefix is accepted and adds nothing to the names. Any other is tested by itself,
// because it begins every name: a C name cannot start with a digit, so a prefix such as 9x spoils
// them all.
bool SetPrefix(const std::string& value, CommandLine& line, std::string& error) {
    const NameProblem problem = value.empty() ? NameProblem::None : FindNameProblem(value);
    if (problem == NameProblem::NotIdentifier)
        error = "--prefix " + Quoted(value) + " cannot start a C identifier";
    else if (problem == NameProblem::Reserved)
        error =
            "--prefix " + Quoted(value) + " would make every name reserved (a leading '_' or '__')";
    line.header.prefix = value;
    return error.empty();
}

bool SetGuard(const std::string& value, CommandLine& line, std::string&) {
    line.output.guard = true;
    line.output.guardName = value;
    return true;
}

// --comment alone arrives as an empty value, which the parser lets past the word check, and means
// the first row of kCommentWords. That table's order therefore decides the default form.
bool SetComment(const std::string& value, CommandLine& line, std::string&) {
    line.header.comment = value.empty() ? kCommentWords[0].form : RowOf(kCommentWords, value).form;
    return true;
}

bool SetEol(const std::string& value, CommandLine& line, std::string&) {
    line.output.eol = value == "crlf" ? LineEnds::Crlf : LineEnds::Lf;
    return true;
}

bool SetDither(const std::string& value, CommandLine& line, std::string&) {
    line.image.dither = RowOf(kDitherWords, value).dither;
    return true;
}

// --as names a form of image's or of font's: the words of both, each once.
std::vector<std::string_view> FormWords() {
    // The lists are merged because the word check runs without regard to the command. lvgl is a
    // form of image's and of font's but is listed once, so that the alternatives in the error do
    // not repeat it.
    std::vector<std::string_view> words = WordsOf<ImageForms>();
    for (const FontForm& form : FontForms())
        if (std::find(words.begin(), words.end(), form.word) == words.end())
            words.push_back(form.word);
    return words;
}

// A word that both commands know sets both forms; which of them counts depends on the command.
// line.as keeps the word itself, so that FormError can later refuse one that is not the command's
// own.
bool SetForm(const std::string& value, CommandLine& line, std::string&) {
    // Find comes first because RowOf would hand back the first image form for a word that only
    // font knows.
    if (ImageForms().Find(&ImageForm::word, value))
        line.image.form = &RowOf(ImageForms(), value);
    if (const FontForm* form = FindFontForm(value)) {
        line.font.form = form;
        // A form that exists at one depth sets it, so that --bpp need not be given with it; 0
        // marks a form without that limit.
        if (form->onlyBpp != 0)
            line.font.bpp = form->onlyBpp;
    }
    line.as = value;
    return true;
}

// The usage error of an --as word that names no form of the command's.
template <class Forms>
std::string FormError(const CommandLine& line, Forms forms, std::string_view command) {
    // forms is a function, ImageForms or FontForms, so this list is one command's while that of
    // FormWords covers both. A word known only to image thus passes the parser's check and is
    // refused here for font. An empty result means no error, also when --as was not given.
    std::vector<std::string_view> words;
    for (const auto& form : forms())
        words.push_back(form.word);
    if (line.as.empty() || std::find(words.begin(), words.end(), line.as) != words.end())
        return {};
    return "--as " + line.as + " is no form of " + std::string(command) + "'s (" +
           Alternatives(words) + ")";
}

// ParseChannel serves here as the reader of a whole number; the range is this function's own.
// Since || stops at the first failure, size is compared only after it has been read.
bool SetFontSize(const std::string& value, CommandLine& line, std::string& error) {
    unsigned size = 0;
    if (!ParseChannel(value, size) || size < 1 || size > kMaxFontPixels)
        error = "--size takes pixels an em from 1 to " + std::to_string(kMaxFontPixels) + ", not " +
                Quoted(value);
    line.font.size = size;
    return error.empty();
}

std::vector<std::string_view> BppWords() {
    return {"1", "2", "4", "8"};
}

bool SetBpp(const std::string& value, CommandLine& line, std::string&) {
    line.font.bpp = static_cast<unsigned>(std::stoul(value));
    return true;
}

// There is no upper limit here: how many faces a collection holds is known only once the font file
// is read.
bool SetFace(const std::string& value, CommandLine& line, std::string& error) {
    unsigned face = 0;
    if (!ParseChannel(value, face))
        error = "--face takes a face's number in a collection, from 0, not " + Quoted(value);
    line.font.face = face;
    return error.empty();
}

bool SetKerning(const std::string& value, CommandLine& line, std::string&) {
    line.font.kerning = &RowOf(kKerningWords, value);
    return true;
}

// The ranges are parsed here only so that a mistake is reported with the option's name; the
// characters found are dropped and the text is kept. push_back lets --range be given again, the
// texts staying in their order.
bool SetRange(const std::string& value, CommandLine& line, std::string& error) {
    std::vector<ChosenCharacter> chosen;
    std::string why;
    if (!ParseRanges(value, chosen, why))
        error = "--range " + Quoted(value) + ": " + why;
    line.font.ranges.push_back(value);
    return error.empty();
}

bool SetSymbols(const std::string& value, CommandLine& line, std::string& error) {
    std::vector<ChosenCharacter> chosen;
    std::string why;
    if (!ParseSymbols(value, chosen, why))
        error = "--symbols " + Quoted(value) + ": " + why;
    line.font.symbols.push_back(value);
    return error.empty();
}

// One field has two meanings: font takes the value as a file's name, preview as the text to draw.
// The setter does not tell them apart and tests only that it is not empty.
bool SetText(const std::string& value, CommandLine& line, std::string& error) {
    if (value.empty())
        error = "--text needs a FILE";
    line.font.text = value;
    return error.empty();
}

bool SetBitOrder(const std::string& value, CommandLine& line, std::string&) {
    line.image.bitOrder = RowOf(kBitOrderWords, value).order;
    return true;
}

bool SetLayout(const std::string& value, CommandLine& line, std::string&) {
    line.image.layout = RowOf(kLayoutWords, value).layout;
    return true;
}

// The colour goes straight into the options. A separate flag says that one was given, since any
// colour, black included, is a valid value.
bool SetBackground(const std::string& value, CommandLine& line, std::string& error) {
    std::string why;
    if (!ParseColor(value, line.image.backgroundColor, why))
        error = "--background " + Quoted(value) + ": " + why;
    line.image.background = true;
    return error.empty();
}

// image and font share this field: the font command's row passes line.image.name on as the font's
// name. Whether the name suits C is not tested here.
bool SetName(const std::string& value, CommandLine& line, std::string& error) {
    if (value.empty())
        error = "--name needs a NAME";
    line.image.name = value;
    return error.empty();
}

// scaleGiven tells a scale asked for from the default. That matters for a font, whose default
// depends on its size: an em of 16 pixels gets a scale of 3 to reach 48.
bool SetScale(const std::string& value, CommandLine& line, std::string& error) {
    unsigned scale = 0;
    if (!ParseChannel(value, scale) || scale < 1 || scale > kMaxScale)
        error = "--scale takes a whole number from 1 to " + std::to_string(kMaxScale) + ", not " +
                Quoted(value);
    line.image.scale = scale;
    line.image.scaleGiven = true;
    return error.empty();
}

constexpr unsigned kMaxStride = 65535; // LVGL's header holds the stride in 16 bits

bool SetStride(const std::string& value, CommandLine& line, std::string& error) {
    unsigned stride = 0;
    // std::stoul would skip leading spaces, accept a sign and throw on a number too large, so the
    // text is tested first. Five digits are enough for 65535, and 99999 still fits unsigned; 70000
    // passes this test and fails the range test below. A longer text is refused even if it starts
    // with zeros, as 000064 does.
    const bool digits = !value.empty() && value.size() <= 5 &&
                        value.find_first_not_of("0123456789") == std::string::npos;
    if (digits)
        stride = static_cast<unsigned>(std::stoul(value));
    if (!digits || stride < 1 || stride > kMaxStride)
        error = "--stride takes a whole number of bytes from 1 to " + std::to_string(kMaxStride) +
                ", not " + Quoted(value);
    line.image.stride = stride;
    return error.empty();
}

bool SetWiden(const std::string& value, CommandLine& line, std::string&) {
    line.code.widening = RowOf(kWideningWords, value).widening;
    return true;
}

bool SetCompress(const std::string& value, CommandLine& line, std::string&) {
    line.image.compress = RowOf(kLvglCompressionWords, value).method;
    return true;
}

bool SetFrames(const std::string& value, CommandLine& line, std::string&) {
    line.image.frames = RowOf(kFramesWords, value).frames;
    return true;
}

// alphaSourceGiven records that the option was there, since naming the default source leaves the
// same alphaSource as leaving the option out.
bool SetAlphaFrom(const std::string& value, CommandLine& line, std::string&) {
    line.image.alphaSource = RowOf(kAlphaSourceWords, value).source;
    line.image.alphaSourceGiven = true;
    return true;
}

bool SetPanel(const std::string& value, CommandLine& line, std::string&) {
    line.inks.panel = &RowOf(PanelProfiles(), value);
    return true;
}

bool SetMatch(const std::string& value, CommandLine& line, std::string&) {
    line.inks.match = RowOf(kInkMatchWords, value).match;
    line.inks.matchGiven = true;
    return true;
}

bool SetInks(const std::string& value, CommandLine& line, std::string&) {
    line.inks.measured = RowOf(kInkColorWords, value).measured;
    line.inks.inksGiven = true;
    return true;
}

bool SetPalette(const std::string& value, CommandLine& line, std::string& error) {
    if (value.empty())
        error = "--palette needs a FILE";
    line.image.palette = value;
    return error.empty();
}

bool SetColors(const std::string& value, CommandLine& line, std::string& error) {
    unsigned colors = 0;
    // At most three digits keep std::stoul from overflowing and leave values up to 999 to the
    // range test. Leading zeros count as digits but do not change the base: 016 is 16.
    const bool digits = !value.empty() && value.size() <= 3 &&
                        value.find_first_not_of("0123456789") == std::string::npos;
    if (digits)
        colors = static_cast<unsigned>(std::stoul(value));
    if (!digits || colors < 2 || colors > kMaxIndexColors)
        error = "--colors takes a whole number from 2 to " + std::to_string(kMaxIndexColors) +
                ", not " + Quoted(value);
    line.image.colors = colors;
    return error.empty();
}

bool SetOrientation(const std::string& value, CommandLine& line, std::string&) {
    line.image.fit.orientation = value == "auto";
    return true;
}

// Only the text is judged here. Whether the rectangle lies within a picture can be told only once
// that picture has been read and turned upright.
bool SetCrop(const std::string& value, CommandLine& line, std::string& error) {
    std::string why;
    if (!ParseCropBox(value, line.image.fit.cropBox, why))
        error = "--crop " + Quoted(value) + ": " + why;
    line.image.fit.crop = true;
    return error.empty();
}

bool SetRotate(const std::string& value, CommandLine& line, std::string&) {
    line.image.fit.rotate = static_cast<unsigned>(std::stoul(value));
    return true;
}

bool SetFlip(const std::string& value, CommandLine& line, std::string&) {
    line.image.fit.flip = RowOf(kFlipWords, value).flip;
    return true;
}

// Width and height are filled by one call, since either may be left open, as in 320x or x240. The
// resize flag says that a box was asked for at all.
bool SetResize(const std::string& value, CommandLine& line, std::string& error) {
    std::string why;
    if (!ParseResizeBox(value, line.image.fit.width, line.image.fit.height, why))
        error = "--resize " + Quoted(value) + ": " + why;
    line.image.fit.resize = true;
    return error.empty();
}

// modeGiven tells --fit contain from the default, which is the same mode. The option belongs with
// --resize, which may come later on the line, so that relation cannot be tested here.
bool SetFit(const std::string& value, CommandLine& line, std::string&) {
    line.image.fit.mode = RowOf(kFitWords, value).mode;
    line.image.fit.modeGiven = true;
    return true;
}

bool SetGravity(const std::string& value, CommandLine& line, std::string&) {
    line.image.fit.gravity = RowOf(kGravityWords, value).gravity;
    line.image.fit.gravityGiven = true;
    return true;
}

bool SetFilter(const std::string& value, CommandLine& line, std::string&) {
    line.image.fit.filter = RowOf(kFilterWords, value).filter;
    line.image.fit.filterGiven = true;
    return true;
}

// A decimal number from low to high, whole of text (no exponent, no spaces).
bool ParseDecimal(std::string_view text, double low, double high, double& value) {
    // std::from_chars would also read inf and nan in the fixed format; with letters refused here,
    // neither gets as far as the range test.
    if (text.empty() || text.find_first_not_of("+-.0123456789") != std::string_view::npos)
        return false;
    // std::from_chars takes a leading '-' but not a '+', so +12.5 is handed on as 12.5.
    if (text[0] == '+')
        text.remove_prefix(1);
    const auto [end, ec] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    // Reading stops at the first character that does not fit: 1.2.3 is read as 1.2 with end at the
    // second point, and the comparison with the end of the text refuses it. A number outside the
    // range is still written to value, though the result is false.
    return ec == std::errc() && end == text.data() + text.size() && value >= low && value <= high;
}

// The lower bound keeps G away from 0, by which the exponent 1/G would divide; 0.1 gives the
// exponent 10, and 10 gives 0.1.
bool SetGamma(const std::string& value, CommandLine& line, std::string& error) {
    if (!ParseDecimal(value, 0.1, 10, line.image.fit.gammaValue))
        error = "--gamma takes a number from 0.1 to 10 (1: unchanged), not " + Quoted(value);
    line.image.fit.gamma = true;
    return error.empty();
}

bool SetBrightnessContrast(const std::string& value, CommandLine& line, std::string& error) {
    // For 10,-5 the comma is at 2 and the parts are 10 and -5. The npos test has to come first:
    // without a comma, comma + 1 would wrap to 0 and the second part would be the whole text. A
    // second comma stays in the second part, where ParseDecimal refuses it, so 1,2,3 fails.
    const std::size_t comma = value.find(',');
    FitOptions& fit = line.image.fit;
    if (comma == std::string::npos ||
        !ParseDecimal(std::string_view(value).substr(0, comma), -100, 100, fit.brightness) ||
        !ParseDecimal(std::string_view(value).substr(comma + 1), -100, 100, fit.contrast))
        error = "--brightness-contrast takes B,C, two percentages from -100 to 100 (0,0: "
                "unchanged), not " +
                Quoted(value);
    fit.brightnessContrast = true;
    return error.empty();
}

// 0 is a real setting, grey, so the saturation flag and not the value says whether the step was
// asked for.
bool SetSaturation(const std::string& value, CommandLine& line, std::string& error) {
    if (!ParseDecimal(value, 0, 1000, line.image.fit.saturationValue))
        error = "--saturation takes a percentage from 0 (grey) to 1000 (100: unchanged), not " +
                Quoted(value);
    line.image.fit.saturation = true;
    return error.empty();
}

bool SetColor(const std::string& value, CommandLine& line, std::string&) {
    line.color = RowOf(kColorWhenWords, value).when;
    return true;
}

// A row holds the option's names, whether it takes a value, the function that lists the allowed
// words, some flags, the setter and the help texts. Where a value has no list of words, the setter
// has to check it or accept any text. The last of the three flags lets help and version stand
// without a command. A new option also needs its name in the options of each command in kCommands
// that takes it; until then TakesOption refuses it, unless it is standalone.
const Option kOptions[] = {
    {"format", 0, Value::Required, "F", WordsOf<kPixelFormats>, false, false, false, SetFormat,
     "pixel format, from the list below (default rgb565)", "pixel format (default rgb565)"},
    {"rule", 0, Value::Required, "RULE", WordsOf<kScaleRuleWords>, true, false, false, SetRule,
     "8 bits to fewer: floor (default, as the Tintora\nwindow program), shift (top bits), round "
     "(nearest\nlevel)",
     nullptr},
    {"swap", 0, Value::None, nullptr, nullptr, false, false, false,
     [](const std::string&, CommandLine& line, std::string&) {
         // The assignment's own value is true, which doubles as the setter's report of success, as
         // in the switches below that return an assignment.
         return line.code.pixel.swap = true;
     },
     "the code's two bytes exchanged (SPI byte order)", nullptr},
    {"bgr", 0, Value::None, nullptr, nullptr, false, false, false,
     [](const std::string&, CommandLine& line, std::string&) { return line.code.pixel.bgr = true; },
     "channel order reversed: blue in the top bits", nullptr},
    {"decimal", 0, Value::None, nullptr, nullptr, false, false, false,
     [](const std::string&, CommandLine& line, std::string&) { return line.code.decimal = true; },
     "codes in decimal (Nextion: t0.pco=63488)", nullptr},
    {"output", 'o', Value::Required, "FILE", nullptr, false, true, false, SetOutput,
     "header, preview, image, font: write FILE (replaced\nwhole, or not at all) instead of "
     "standard output",
     nullptr},
    {"style", 0, Value::Required, "STYLE", WordsOf<HeaderStyles>, false, false, false, SetStyle,
     "header: what it declares, from the list below", "header: what it declares"},
    {"prefix", 0, Value::Required, "P", nullptr, false, false, false, SetPrefix,
     "header: put P before every name", nullptr},
    {"guard", 0, Value::Optional, "NAME", nullptr, false, false, false, SetGuard,
     "header, image: include guard, by default from\nFILE's name", nullptr},
    {"comment", 0, Value::Optional, "FORM", WordsOf<kCommentWords>, true, false, false, SetComment,
     "header: the colour after each code,\n/* 255, 128, 0 */ or /* #FF8000 */", nullptr},
    {"eol", 0, Value::Required, "EOL", EolWords, true, false, false, SetEol,
     "header: line ends (default crlf); image: (default\nlf)", nullptr},
    {"sanitize", 0, Value::None, nullptr, nullptr, false, false, false,
     [](const std::string&, CommandLine& line, std::string&) {
         return line.header.sanitize = true;
     },
     "header: repair names that C cannot take, name the\nnameless, number names given twice; each "
     "repair is\na warning",
     nullptr},
    {"check", 0, Value::None, nullptr, nullptr, false, false, false,
     [](const std::string&, CommandLine& line, std::string&) { return line.output.check = true; },
     "header, image, font: write nothing; exit 0 when\nFILE holds what would be written, else 1 "
     "and why",
     nullptr},
    {"as", 0, Value::Required, "FORM", FormWords, false, false, false, SetForm,
     "image, font: what to write, from the lists below;\npreview of a font: the form whose data "
     "it draws",
     "image, font: what to write; preview: the form drawn"},
    {"name", 0, Value::Required, "NAME", nullptr, false, false, false, SetName,
     "image: the array's name (one picture; by default\nthe file's name, as --sanitize makes "
     "names);\nfont: the font's name",
     nullptr},
    {"dither", 0, Value::Required, "D", WordsOf<kDitherWords>, false, false, false, SetDither,
     "image, preview: none (default: each value as code\ngives it), floyd-steinberg, atkinson or "
     "ordered",
     "image, preview: dithering (default none)"},
    {"background", 0, Value::Required, "COLOUR", nullptr, false, false, false, SetBackground,
     "image, preview: lay transparent pixels over COLOUR\n(without it, formats without alpha "
     "refuse them)",
     nullptr},
    {"bit-order", 0, Value::Required, "ORDER", WordsOf<kBitOrderWords>, true, false, false,
     SetBitOrder,
     "image, grey1/2/4: the leftmost pixel of a byte in\nits top bits (default, as PBM) or low "
     "bits (XBM)",
     nullptr},
    {"layout", 0, Value::Required, "LAYOUT", WordsOf<kLayoutWords>, true, false, false, SetLayout,
     "image, grey1: rows (default) or pages: 8 rows a\nbyte, top row in bit 0 (SSD1306, u8g2)",
     nullptr},
    {"progmem", 0, Value::None, nullptr, nullptr, false, false, false,
     [](const std::string&, CommandLine& line, std::string&) {
         // The setter does not ask which command was given, so both font's and image's options get
         // the flag.
         line.font.progmem = true;
         return line.image.progmem = true;
     },
     "image, font, --as c or cpp: arrays in flash on AVR\n(PROGMEM)", nullptr},
    {"alpha-from", 0, Value::Required, "FROM", WordsOf<kAlphaSourceWords>, true, false, false,
     SetAlphaFrom,
     "image, preview, a8/a4/a2/a1: the picture's alpha\n(default) or its darkness (black on "
     "white)",
     nullptr},
    {"stride", 0, Value::Required, "N", nullptr, false, false, false, SetStride,
     "image, --as lvgl or lvgl-bin: rows padded with\nzeros to N bytes (LVGL's stride "
     "alignment)",
     nullptr},
    {"raw", 0, Value::None, nullptr, nullptr, false, false, false,
     [](const std::string&, CommandLine& line, std::string&) { return line.image.raw = true; },
     "image, --as lvgl: the picture file's own bytes\n(PNG, JPEG, GIF) in the descriptor, for "
     "LVGL's\ndecoders and lv_gif (RAW, or RAW_ALPHA)",
     nullptr},
    {"frames", 0, Value::Required, "WHICH", WordsOf<kFramesWords>, true, false, false, SetFrames,
     "image, a GIF: its first frame (default, with a\nwarning) or all, each composed as shown, "
     "with\ntheir delays (c, cpp, rust; lvgl for lv_animimg)",
     nullptr},
    {"widen", 0, Value::Required, "HOW", WordsOf<kWideningWords>, true, false, false, SetWiden,
     "decode, preview: the colour shown of 5- and 6-bit\nfields by bit repetition (repeat, "
     "default) or as\nLVGL 9 on a 24/32-bit display (lvgl)",
     nullptr},
    {"compress", 0, Value::Required, "HOW", WordsOf<kLvglCompressionWords>, false, false, false,
     SetCompress,
     "image, --as lvgl or lvgl-bin: the map compressed as\nLVGL 9 decodes it, rle or lz4 (needs "
     "LVGL's\nLV_BIN_DECODER_RAM_LOAD)",
     nullptr},
    {"scale", 0, Value::Required, "N", nullptr, false, false, false, SetScale,
     "preview of a picture or font: each pixel N x N\n(1-64; a font's by default the least N "
     "that makes\nan em 48 pixels)",
     nullptr},
    {"panel", 0, Value::Required, "PANEL", WordsOf<PanelProfiles>, false, false, false, SetPanel,
     "header, image, preview: the e-paper panel's ink\ncodes instead of a format's values, "
     "from the list\nof 'tintora-cli panels'",
     "header, image, preview: an e-paper panel's ink codes"},
    {"match", 0, Value::Required, "MATCH", WordsOf<kInkMatchWords>, true, false, false, SetMatch,
     "with --panel, --palette or --colors: the nearest\nink or colour by CIEDE2000 (default) or "
     "plain\nRGB distance",
     nullptr},
    {"inks", 0, Value::Required, "INKS", WordsOf<kInkColorWords>, true, false, false, SetInks,
     "with --panel: match against the inks' measured\ncolours (default, where published) or "
     "nominal ones",
     nullptr},
    {"palette", 0, Value::Required, "FILE", nullptr, false, false, false, SetPalette,
     "image: indices into the colours of FILE (any\npalette header reads, up to 256), packed at "
     "1, 2,\n4 or 8 bits, after the palette in the format",
     nullptr},
    {"colors", 0, Value::Required, "N", nullptr, false, false, false, SetColors,
     "image: as --palette, into N colours (2-256) chosen\nfor each picture (boxes split by "
     "CIELAB error)",
     nullptr},
    {"orientation", 0, Value::Required, "HOW", OrientationWords, true, false, false, SetOrientation,
     "image, preview: the picture's EXIF orientation\napplied (auto, default) or the rows as "
     "stored",
     nullptr},
    {"crop", 0, Value::Required, "WxH+X+Y", nullptr, false, false, false, SetCrop,
     "image, preview: keep the rectangle W x H whose\ntop left is X, Y (of the upright picture)",
     nullptr},
    {"rotate", 0, Value::Required, "DEG", RotateWords, true, false, false, SetRotate,
     "image, preview: turn the picture clockwise", nullptr},
    {"flip", 0, Value::Required, "WAY", WordsOf<kFlipWords>, false, false, false, SetFlip,
     "image, preview: mirror left to right (horizontal)\nor top to bottom (vertical)", nullptr},
    {"resize", 0, Value::Required, "WxH", nullptr, false, false, false, SetResize,
     "image, preview: fit the picture to W x H (Wx or xH:\nthe other side keeps the aspect "
     "ratio); never\nlarger unless --upscale",
     nullptr},
    {"fit", 0, Value::Required, "FIT", WordsOf<kFitWords>, false, false, false, SetFit,
     "with --resize: inside the box (contain, default),\nfilling it, the rest cropped (cover), "
     "or exactly\nit (stretch)",
     nullptr},
    {"gravity", 0, Value::Required, "G", WordsOf<kGravityWords>, false, false, false, SetGravity,
     "with --fit cover or --pad: where the picture sits\n(center, default; north, southwest, "
     "...)",
     "with --fit cover or --pad: where the picture sits"},
    {"pad", 0, Value::None, nullptr, nullptr, false, false, false,
     [](const std::string&, CommandLine& line, std::string&) { return line.image.fit.pad = true; },
     "with --resize WxH: make the picture exactly the box,\nthe rest --background (or "
     "transparent)",
     nullptr},
    {"upscale", 0, Value::None, nullptr, nullptr, false, false, false,
     [](const std::string&, CommandLine& line, std::string&) {
         return line.image.fit.upscale = true;
     },
     "with --resize: enlarge a picture smaller than it", nullptr},
    {"filter", 0, Value::Required, "FILTER", WordsOf<kFilterWords>, false, false, false, SetFilter,
     "with --resize: mitchell (default), catmull-rom,\nbspline, triangle, box (in linear light) or "
     "nearest\n(each pixel one source pixel, for pixel art)",
     "with --resize: the resampling filter"},
    {"gamma", 0, Value::Required, "G", nullptr, false, false, false, SetGamma,
     "image, preview: tone, each value v^(1/G), as\nImageMagick's -gamma", nullptr},
    {"brightness-contrast", 0, Value::Required, "B,C", nullptr, false, false, false,
     SetBrightnessContrast,
     "image, preview: tone, as ImageMagick's\n-brightness-contrast BxC (percentages)", nullptr},
    {"saturation", 0, Value::Required, "S", nullptr, false, false, false, SetSaturation,
     "image, preview: tone, saturation S percent, as\nImageMagick's -modulate 100,S", nullptr},
    {"size", 0, Value::Required, "PX", nullptr, false, false, false, SetFontSize,
     "font, preview of a font: pixels an em, 1-512 (as\nFreeType's set_pixel_sizes); a BDF font's "
     "own size",
     nullptr},
    {"bpp", 0, Value::Required, "BPP", BppWords, true, false, false, SetBpp,
     "font, preview of a font: bits a pixel of\nanti-aliasing (default 4; 1: pixels at least "
     "half\ncovered)",
     nullptr},
    {"range", 0, Value::Required, "RANGES", nullptr, false, false, false, SetRange,
     "font, preview of a font: characters by code,\n0x20-0x7E,0xB0 (default 0x20-0x7E; a "
     "preview's:\nthe text's); 0xF000-0xF0FF=>0xE000 writes them\nfrom 0xE000 on; may be given "
     "again",
     nullptr},
    {"symbols", 0, Value::Required, "TEXT", nullptr, false, false, false, SetSymbols,
     "font, preview of a font: the characters of TEXT\n(UTF-8), \"°µ€\"", nullptr},
    {"text", 0, Value::Required, "FILE", nullptr, false, false, false, SetText,
     "font: every character FILE uses (UTF-8), and the\nspace; never a control character;\n"
     "preview of a font: the value is the text to draw\nitself, no file",
     nullptr},
    {"face", 0, Value::Required, "N", nullptr, false, false, false, SetFace,
     "font, preview of a font: face N of a collection\n(.ttc, .otc; default 0)", nullptr},
    {"kerning", 0, Value::Required, "HOW", WordsOf<kKerningWords>, false, false, false, SetKerning,
     "font, --as lvgl or lvgl-bin: kerning as pairs\n(default), classes (glyphs of equal kerning "
     "share\none) or auto (the fewer bytes)",
     nullptr},
    {"color", 0, Value::Required, "WHEN", WordsOf<kColorWhenWords>, false, false, false, SetColor,
     "code, decode, panels: colour swatches before the\nlines: auto (default: on a terminal, "
     "unless\nNO_COLOR is set), always or never",
     nullptr},
    {"help", 'h', Value::None, nullptr, nullptr, false, false, true,
     [](const std::string&, CommandLine& line, std::string&) {
         // Moves asked away from Command, upon which ParseCommandLine returns without reading more
         // arguments or checking the operands.
         line.asked = CommandLine::Asked::Help;
         return true;
     },
     "this text", "the commands and options"},
    {"version", 'V', Value::None, nullptr, nullptr, false, false, true,
     [](const std::string&, CommandLine& line, std::string&) {
         line.asked = CommandLine::Asked::Version;
         return true;
     },
     "the version", nullptr},
};

// The steps that make a picture fit, which image and preview of a picture take alike.
#define FIT_OPTIONS                                                                                \
    "orientation crop rotate flip resize fit gravity pad upscale filter gamma "                    \
    "brightness-contrast saturation"

// A row holds the command's name, its operand's name and count, the options it takes, its help, a
// check and the function that runs it. The options are one string of names parted by spaces.
// FIT_OPTIONS is pasted in by literal concatenation, so the neighbouring text has to bring the
// spaces, or widen and orientation would fuse into widenorientation. A check returns the error's
// text, empty when there is none, and is null for panels. Checks and runs may rely on the operand
// count, which CheckOperands tests first.
const Command kCommands[] = {
    {"code", "COLOUR", Operands::OneOrMore, false, "format rule swap bgr decimal color", false,
     "print the code of each COLOUR: #RRGGBB, RRGGBB, 0xRRGGBB or R,G,B",
     [](const CommandLine& l) { return ColorFormatError(l.code, "code"); },
     [](const CommandLine& l) { return RunCode(l.operands, l.code, l.color, stderr); }},
    {"decode", "CODE", Operands::OneOrMore, false, "format swap bgr widen color", false,
     "print the colour a CODE (0xHHHH) shows as, and its fields",
     [](const CommandLine& l) { return ColorFormatError(l.code, "decode"); },
     [](const CommandLine& l) { return RunDecode(l.operands, l.code, l.color, stderr); }},
    {"header", "PALETTE", Operands::One, true,
     "format rule swap bgr decimal output style prefix guard comment eol sanitize check panel "
     "match inks",
     true,
     "write a header of the palette's colours; PALETTE '-' reads standard input. Palettes: "
     "{palette forms}",
     [](const CommandLine& l) {
         // HeaderOptionsError is asked only when the format suits the command, so a wrong format
         // is reported before anything else.
         const std::string format = ColorFormatError(l.code, "header");
         return format.empty() ? HeaderOptionsError(l.header, l.code, l.inks, l.output) : format;
     },
     [](const CommandLine& l) {
         return RunHeader(l.operands[0], l.code, l.header, l.inks, l.output, stderr);
     }},
    {"preview", "PALETTE", Operands::OneOrMore, true,
     "format rule swap bgr output dither background scale panel match inks alpha-from "
     "widen " FIT_OPTIONS " as size bpp range symbols text face",
     true,
     "write an SVG sheet of the palette: each colour beside the colour the display shows for its "
     "code, with name and code; of a picture given as PALETTE, a PNG of the picture beside what "
     "the display shows; of TrueType, OpenType or BDF fonts, a PNG of --text drawn by the fonts "
     "above what the display draws from the font --as writes",
     [](const CommandLine& l) {
         // The order of the messages is operands with their options, then the form, then the
         // remaining options; PreviewOptionsError runs only when the two before it found nothing.
         // The form is looked up among FontForms, since preview's --as names the font form whose
         // data it draws.
         const std::string inputs =
             PreviewInputsError(l.operands, l.code, l.inks, l.image, l.font, l.as);
         const std::string form = l.as.empty() ? "" : FormError(l, FontForms, "preview");
         return !inputs.empty() ? inputs
                : !form.empty() ? form
                                : PreviewOptionsError(l.code, l.inks, l.image);
     },
     [](const CommandLine& l) {
         return RunPreview(l.operands, l.code, l.inks, l.image, l.font, l.output, stderr);
     }},
    {"image", "IMAGE", Operands::OneOrMore, true,
     "format rule swap bgr output guard eol check as name dither background bit-order layout "
     "progmem panel match inks palette colors alpha-from stride compress raw frames " FIT_OPTIONS,
     true,
     "write the pictures as arrays of the format's values, each named after its file, with "
     "NAME_WIDTH and NAME_HEIGHT (pictures below)",
     [](const CommandLine& l) {
         // Both texts are made before the choice, and the fit's wins over the form's.
         // ImageOptionsError runs only when both are empty.
         const std::string fit = FitOptionsError(l.image.fit);
         const std::string form = FormError(l, ImageForms, "image");
         return !fit.empty()    ? fit
                : !form.empty() ? form
                                : ImageOptionsError(l.operands, l.code, l.inks, l.image, l.output);
     },
     [](const CommandLine& l) {
         return RunImage(l.operands, l.code, l.inks, l.image, l.output, stderr);
     }},
    {"font", "FONT", Operands::OneOrMore, true,
     "output as name check size bpp range symbols text face kerning progmem", true,
     "write a bitmap font of the characters asked for, drawn from the TrueType, OpenType or BDF "
     "FONTs (each character from the first that has it) in a display library's form",
     [](const CommandLine& l) {
         // The form's error goes before the output's, and FontOptionsError is reached only with
         // both empty, so it can count on an --as word that is one of font's, or on none.
         const std::string form = FormError(l, FontForms, "font");
         const std::string output = OutputOptionsError(l.output, "font");
         return !form.empty()     ? form
                : !output.empty() ? output
                                  : FontOptionsError(l.operands, l.font, l.image.name);
     },
     [](const CommandLine& l) {
         return RunFont(l.operands, l.font, l.image.name, l.output, stderr);
     }},
    {"panels", "", Operands::None, false, "color", false,
     "list the e-paper panels that --panel names: each ink's name, nominal and measured "
     "colour, and the code the panel's driver takes for it",
     nullptr, [](const CommandLine& l) { return RunPanels(l.color); }},
};

} // namespace

// kOptions is local to this file; the Table returned here is how other code reaches its rows,
// which live as long as the program.
Table<Option> Options() {
    return kOptions;
}

// name comes without its dashes and without =VALUE. Null means that there is no such option, which
// the parser reports.
const Option* FindLongOption(std::string_view name) {
    return Options().Find(&Option::name, name);
}

const Option* FindShortOption(char shortName) {
    // 0 marks the options that have no short form.
    return shortName != 0 ? Options().Find(&Option::shortName, shortName) : nullptr;
}

// Words 90, 180 and 270 become "90, 180 or 270"; two are joined by "or" alone, and no words give
// an empty text. The first word is tested for before the last, so a single word, which is both,
// gets no "or" in front.
std::string Alternatives(const std::vector<std::string_view>& words) {
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i)
        text += (i == 0 ? "" : i + 1 == words.size() ? " or " : ", ") + std::string(words[i]);
    return text;
}

Table<Command> Commands() {
    return kCommands;
}

const Command* FindCommand(std::string_view name) {
    return Commands().Find(&Command::name, name);
}

// Whole names are compared, not parts of the string: image takes colors but not color, and a plain
// search of its options would find color in them. option is given without dashes.
bool TakesOption(const Command& command, std::string_view option) {
    std::string_view names = command.options;
    while (!names.empty()) {
        const std::size_t space = names.find(' ');
        if (names.substr(0, space) == option)
            return true;
        // npos has to be handled apart: npos + 1 is 0, so the last name would come round again
        // without end.
        names = space == std::string_view::npos ? std::string_view() : names.substr(space + 1);
    }
    return false;
}
