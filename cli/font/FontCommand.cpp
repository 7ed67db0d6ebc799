/*
 * Runs the font command from checked options to written text. FontOptionsError looks at the
 * options alone, before a file is opened; MakeFont then loads the fonts, settles the size, gathers
 * the characters, draws them and lets the chosen form check the result. RunFont adds the kerning
 * layout, the name and the legend, and has the form write everything into one string before the
 * output is touched. The order of the font paths matters throughout: the first one names the
 * result and is the first searched for a glyph.
 */
#include "font/FontCommand.h"

#include "arrays/PictureNames.h"
#include "files/CommandOutput.h"
#include "files/InputFile.h"
#include "font/FontDrawing.h"
#include "font/FontLegend.h"
#include "fontfiles/FontKinds.h"
#include "fontfiles/FontLimits.h"
#include "messages/Messages.h"
#include "names/IdentifierRules.h"
#include "text/PrintableText.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr const char* kDefaultRange = "0x20-0x7E";

std::string Code(char32_t code) {
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(code));
    return text;
}

// "U+0021-U+0040, U+00B0": codes in order, runs joined.
std::string CodeRuns(const std::vector<char32_t>& codes) {
    std::string text;
    // From i, j runs on while the next code is one higher, so 0x21, 0x22, 0x23, 0xB0 become
    // "U+0021-U+0023, U+00B0". Only neighbours in the list are joined.
    for (std::size_t i = 0; i < codes.size();) {
        std::size_t j = i;
        while (j + 1 < codes.size() && codes[j + 1] == codes[j] + 1)
            ++j;
        text += (i == 0 ? "" : ", ") + Code(codes[i]) + (j > i ? "-" + Code(codes[j]) : "");
        i = j + 1;
    }
    return text;
}

// All the characters asked for, by code; false after the message.
bool ChooseCharacters(const FontOptions& o, std::vector<ChosenCharacter>& chosen, std::FILE* err) {
    std::string error;
    // The default range stands in only when all three sources are empty: --symbols or --text alone
    // does not bring the ASCII characters along.
    const std::vector<std::string> ranges = o.ranges.empty() && o.symbols.empty() && o.text.empty()
                                                ? std::vector<std::string>{kDefaultRange}
                                                : o.ranges;
    for (const std::string& r : ranges)
        if (!ParseRanges(r, chosen, error)) {
            Report(err, ProgramMessage("--range " + Quoted(r) + ": " + error));
            return false;
        }
    for (const std::string& s : o.symbols)
        if (!ParseSymbols(s, chosen, error)) {
            Report(err, ProgramMessage("--symbols " + Quoted(s) + ": " + error));
            return false;
        }
    if (!o.text.empty() && !ReadTextCharacters(o.text, chosen, error)) {
        Report(err, error);
        return false;
    }
    // Merging comes last because the sources may overlap, and DrawFont draws one glyph for each
    // entry it is given. It also puts the entries in order of code, which the legend relies on for
    // its first and last character.
    if (!MergeChoice(chosen, error)) {
        Report(err, ProgramMessage(error));
        return false;
    }
    return true;
}

// The size the fonts are drawn at: that of the bitmap fonts among them, which size (--size, 0
// when not given) and every other bitmap font must equal; else size. false with error
// "FILE: what".
bool DrawnSize(const std::vector<LoadedFont>& fonts, unsigned& size, std::string& error) {
    std::string sizedBy; // the first bitmap font
    for (const LoadedFont& f : fonts) {
        const unsigned own = f.face.BitmapSize();
        if (own == 0)
            continue;
        // Only the first bitmap font may fill in a missing size. With fonts of 8 and 16 pixels and
        // no --size, the first sets 8 and the second fails below.
        if (sizedBy.empty() && size == 0)
            size = own;
        const std::string what = "a bitmap font of " + std::to_string(own) + " pixels an em";
        // While sizedBy is empty no bitmap font has been accepted yet, so the size that disagrees
        // can only be the one from --size, and the message says so. Later mismatches are between
        // two fonts and name both.
        if (own != size && sizedBy.empty()) {
            error = PlaceMessage(PrintablePath(f.path),
                                 what +
                                     ", drawn at no other size: leave --size out, or give "
                                     "--size " +
                                     std::to_string(own));
            return false;
        }
        if (own != size) {
            error = PlaceMessage(PrintablePath(f.path),
                                 what + ", and " + PrintablePath(sizedBy) + " one of " +
                                     std::to_string(size) +
                                     ": bitmap fonts drawn together must be of one size");
            return false;
        }
        if (sizedBy.empty())
            sizedBy = f.path;
    }
    return true;
}

} // namespace

std::string FontOptionsError(const std::vector<std::string>& fonts, const FontOptions& o,
                             const std::string& name) {
    // The size may be left out only when some operand passes IsBdfFile, since DrawnSize then has a
    // font to take it from.
    if (o.size == 0 && std::none_of(fonts.begin(), fonts.end(), IsBdfFile))
        return "font needs --size PX, the pixels an em (1 to " + std::to_string(kMaxFontPixels) +
               ")";
    if (o.form->onlyBpp != 0 && o.bpp != o.form->onlyBpp)
        return "--as " + std::string(o.form->word) + " takes " + std::to_string(o.form->onlyBpp) +
               " bit a pixel: --bpp " + std::to_string(o.bpp) + " does not go with it";
    if (o.progmem && !o.form->progmem)
        return "--progmem goes with font's --as " + FontProgmemWords() + " only" +
               (o.form->language == &kCLanguage
                    ? ": the display libraries' forms are placed as their libraries read them (gfx "
                      "and u8g2 in flash already, LVGL's through plain pointers: its "
                      "LV_ATTRIBUTE_LARGE_CONST places it)"
                    : "");
    // The forms that accept --kerning are listed from the table, so the message follows a change
    // to FontForms().
    if (o.kerning && !o.form->kerningClasses) {
        std::string forms;
        for (const FontForm& form : FontForms())
            if (form.kerningClasses)
                forms += std::string(forms.empty() ? "" : " or ") + std::string(form.word);
        return "--kerning goes with --as " + forms + ", not --as " + std::string(o.form->word) +
               (o.form->keepsKerning ? ", which writes kerning pairs" : ", which has no kerning");
    }
    // An empty name is no error here: RunFont makes one from the first path and the size.
    if (!name.empty()) {
        const NameProblem problem = FindNameProblem(name, kCLanguage.name);
        if (problem != NameProblem::None)
            return "--name " + Quoted(name) + " " + DescribeNameProblem(problem);
    }
    return {};
}

bool MakeFont(const std::vector<std::string>& paths, const FontOptions& given,
              std::vector<LoadedFont>& fonts, BitmapFont& font, std::FILE* err) {
    for (const std::string& path : paths) {
        LoadedFont f{path, FontFace()};
        std::string error;
        if (!ReadFontFile(path, given.face, f.face, error)) {
            Report(err, error);
            return false;
        }
        // The fonts keep the order of paths, and a glyph's font index refers to this order.
        fonts.push_back(std::move(f));
    }
    // A bitmap font is drawn at its own size, and the outline fonts with it.
    FontOptions o = given;
    // A copy, because DrawnSize may replace a size of 0 and given must stay as the caller passed
    // it.
    std::string error;
    if (!DrawnSize(fonts, o.size, error)) {
        Report(err, error);
        return false;
    }
    std::vector<ChosenCharacter> chosen;
    if (!ChooseCharacters(o, chosen, err))
        return false;
    std::vector<char32_t> missing;
    if (!DrawFont(fonts, chosen, o.size, o.bpp, font, missing, error)) {
        Report(err, error);
        return false;
    }
    const std::string fontNames = paths.size() == 1 ? PrintablePath(paths[0]) : "the fonts";
    // A missing character is only a warning, and the work goes on with the rest.
    if (!missing.empty())
        Report(err,
               WarningMessage(fontNames, "no glyph for " + std::to_string(missing.size()) +
                                             " of the characters asked for: " + CodeRuns(missing)));
    // With no glyph at all there is nothing to write. After this test a caller that gets true has
    // at least one glyph, so front() and back() of the glyphs are valid.
    if (font.glyphs.empty()) {
        Report(err, PlaceMessage(fontNames, "none of the characters asked for is in it"));
        return false;
    }
    // The form's own limits can be checked only now, on the drawn glyphs; an empty string means
    // that the font fits.
    const std::string problem = o.form->check(font);
    if (!problem.empty()) {
        Report(err, PlaceMessage(fontNames, problem + " (--as " + std::string(o.form->word) + ")"));
        return false;
    }
    return true;
}

int RunFont(const std::vector<std::string>& paths, const FontOptions& given,
            const std::string& givenName, const OutputOptions& output, std::FILE* err) {
    std::vector<LoadedFont> fonts;
    BitmapFont font;
    if (!MakeFont(paths, given, fonts, font, err))
        return 1;
    FontOptions o = given;
    // Without this the default name would end in _0 and the legend's command would say --size 0
    // whenever the size came from a bitmap font.
    o.size = font.size; // a bitmap font's, where --size was left out
    KerningLayout kerning = KerningLayout::Pairs;
    std::string problem;
    // Without --kerning the layout stays Pairs and no choice is made.
    if (o.kerning && !ChooseLvglKerning(font, o.kerning->choice, kerning, problem)) {
        const std::string fontNames = paths.size() == 1 ? PrintablePath(paths[0]) : "the fonts";
        Report(err, PlaceMessage(fontNames,
                                 problem + " (--kerning " + std::string(o.kerning->word) + ")"));
        return 1;
    }
    // Named after the first font and the size, wherever it goes.
    const std::string name = !givenName.empty()
                                 ? givenName
                                 : PictureName(paths[0], kCLanguage) + "_" + std::to_string(o.size);
    // The legend gets the same name and kerning layout as the writer, so that its text agrees with
    // the arrays below it.
    FontTextParts parts{name, o.progmem, FontLegend(fonts, o, font, kerning, name, output.path),
                        kerning};
    const std::string text = o.form->write(font, parts);
    return WriteOutputText(output.Target(false), text, err);
}
