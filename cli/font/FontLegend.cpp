/*
 * Writes the lines that explain a generated font to whoever opens the file. FontLegend goes from
 * the fonts to the drawing, the counts, the characters and the kerning, and adds some lines only
 * where they apply; Remake and KerningWritten supply the two longest. The numbers are counted from
 * the finished BitmapFont, so it must be called after drawing and after the kerning layout is
 * chosen.
 */
#include "font/FontLegend.h"

#include "files/InputFile.h"
#include "names/CommentSafe.h"

#include <algorithm>

namespace {

// Size, depth, form and name are always spelled out, even at their defaults, so the command does
// not depend on them. The other options appear only when they were given. Paths are cut to file
// names, so the command has to be run where those files are.
std::string Remake(const std::vector<LoadedFont>& fonts, const FontOptions& o,
                   const std::string& name, const std::string& output) {
    std::string line = "tintora-cli font";
    for (const LoadedFont& f : fonts)
        line += " " + FileNameOf(f.path);
    // o.size must be the size really drawn, not the 0 that stands for a missing --size.
    line += " --size " + std::to_string(o.size) + " --bpp " + std::to_string(o.bpp);
    if (o.face != 0)
        line += " --face " + std::to_string(o.face);
    for (const std::string& r : o.ranges)
        line += " --range " + r;
    for (const std::string& s : o.symbols)
        line += " --symbols '" + s + "'";
    if (!o.text.empty())
        line += " --text " + FileNameOf(o.text);
    line += " --as " + std::string(o.form->word) + " --name " + name;
    if (o.kerning)
        line += " --kerning " + std::string(o.kerning->word);
    if (o.progmem)
        line += " --progmem";
    if (!output.empty())
        line += " -o " + FileNameOf(output);
    return line;
}

// How --kerning wrote the kerning, and the bytes of either way.
std::string KerningWritten(const BitmapFont& font, KerningLayout kerning) {
    // The classes are worked out even when pairs were written, because both sentences compare the
    // bytes of the two ways.
    const LvglKernClasses c = LvglKernClassesOf(font);
    const std::string pairs = std::to_string(LvglKernPairBytes(font)) + " bytes";
    const std::string classes = std::to_string(c.leftCount) + " left and " +
                                std::to_string(c.rightCount) + " right classes of glyphs, " +
                                std::to_string(LvglKernClassBytes(font, c)) + " bytes";
    if (kerning == KerningLayout::Classes)
        return "Kerning written as classes: " + classes + " (class 0: no kerning), against " +
               pairs + " as pairs.";
    // The remark on the limit appears if either side alone has too many classes, since the larger
    // count is compared.
    return "Kerning written as pairs: " + pairs + "; as classes, " + classes +
           (std::max(c.leftCount, c.rightCount) > kLvglMaxKernClasses
                ? std::string(", more classes than LVGL's ") + std::to_string(kLvglMaxKernClasses)
                : std::string()) +
           ".";
}

} // namespace

std::vector<std::string> FontLegend(const std::vector<LoadedFont>& fonts, const FontOptions& o,
                                    const BitmapFont& font, KerningLayout kerning,
                                    const std::string& name, const std::string& output) {
    std::vector<std::string> lines;
    lines.push_back(name + ": a font of " + std::to_string(font.size) + " pixels an em, " +
                    std::to_string(font.bpp) + " bit" + (font.bpp == 1 ? "" : "s") +
                    " a pixel, made by tintora-cli (" + std::string(o.form->help) + ").");
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        const FontFace& f = fonts[i].face;
        std::size_t used = 0;
        // The comparison adds 1 for a glyph drawn from font i and 0 otherwise. A font that an
        // earlier one covers completely can thus show 0 glyphs.
        for (const BitmapGlyph& g : font.glyphs)
            used += g.font == i;
        const std::string kind =
            f.BitmapSize() != 0
                ? "a BDF bitmap font of " + std::to_string(f.BitmapSize()) + " pixels"
                : f.Outlines() + std::string(" outlines");
        // Family and version are text out of the font file, and these lines end up inside a
        // comment of the generated source, so they pass through CommentSafe along with the file
        // name.
        lines.push_back(CommentSafe(FileNameOf(fonts[i].path)) + ": " +
                        CommentSafe(f.Family().empty() ? "no family name" : f.Family()) + ", " +
                        CommentSafe(f.Version().empty() ? "no version" : f.Version()) + ", " +
                        kind + "; " + std::to_string(used) + " glyph" + (used == 1 ? "" : "s") +
                        " from it.");
    }
    const auto bitmap = [](const LoadedFont& f) { return f.face.BitmapSize() != 0; };
    // This line and the next are not alternatives: outline and bitmap fonts drawn together get
    // both.
    if (!std::all_of(fonts.begin(), fonts.end(), bitmap))
        lines.push_back(
            "Drawn unhinted by stb_truetype: the outline scaled by size / units per em "
            "(as FreeType's set_pixel_sizes), coverage " +
            std::string(font.bpp == 1 ? "at least half: 1, a stroke thinner than a pixel one pixel"
                                      : "cut to levels, round(c x (2^bpp - 1) / 255)") +
            ".");
    // The level named is the highest the depth allows: at 4 bits (1 << 4) - 1 = 15, at 1 bit 1.
    if (std::any_of(fonts.begin(), fonts.end(), bitmap))
        lines.push_back("A bitmap font's glyphs as it has them, at its size: a pixel it sets is "
                        "level " +
                        std::to_string((1u << font.bpp) - 1) +
                        ", DWIDTH the advance; FONT_ASCENT and FONT_DESCENT the line where it "
                        "comes first.");
    std::size_t bytes = 0;
    // Each glyph is packed only to learn its size, so the total includes whatever padding
    // PackGlyph adds, not just width x height x bpp bits.
    for (const BitmapGlyph& g : font.glyphs)
        bytes += PackGlyph(g, font.bpp).size();
    lines.push_back(std::to_string(font.glyphs.size()) + " glyphs, " + std::to_string(bytes) +
                    " bytes of bitmaps; line height " + std::to_string(font.LineHeight()) +
                    ", ascender " + std::to_string(font.ascender) + ", descender " +
                    std::to_string(font.descender) + " pixels.");
    if (!font.glyphs.empty())
        lines.push_back("Characters: " + CharacterName(font.glyphs.front().code) + " to " +
                        CharacterName(font.glyphs.back().code) + ".");
    // Only forms with an entry for every code have gaps to report. Glyphs at 0x20, 0x21 and 0x30
    // span 17 codes, so 14 are counted as empty. The sum needs glyphs in ascending order without
    // repeated codes, as MergeChoice leaves the characters.
    if (o.form->everyCode && !font.glyphs.empty()) {
        const std::size_t codes = font.glyphs.back().code - font.glyphs.front().code + 1;
        if (codes > font.glyphs.size())
            lines.push_back(std::to_string(codes - font.glyphs.size()) +
                            " codes between the first and the last have no glyph here: empty "
                            "glyphs that do not move the pen.");
    }
    if (o.form->keepsKerning)
        lines.push_back(std::to_string(font.kerning.size()) +
                        " kerning pairs, from the fonts' kern tables (or without one, GPOS's "
                        "'kern' pair adjustments).");
    else
        lines.push_back("No kerning: the form has no place for it.");
    // With --kerning but no pair found there are no two layouts to compare, and the count of 0
    // above says enough.
    if (o.kerning && !font.kerning.empty())
        lines.push_back(KerningWritten(font, kerning));
    if (o.progmem)
        lines.push_back("The arrays in flash on AVR (PROGMEM): read them there with pgm_read_byte "
                        "and pgm_read_dword.");
    // The command is passed through CommentSafe as a whole because it repeats file names, ranges
    // and symbols as the user typed them.
    lines.push_back("Made again by: " + CommentSafe(Remake(fonts, o, name, output)));
    return lines;
}
