/*
 * Converts a whole palette to the codes of one pixel format and writes a sheet that sets each
 * colour beside what its code decodes to. RunPreview gathers two lists, swatches for the sheet and
 * coded for comparing, in which one index means one entry; MarkSharedCodes relies on that to mark
 * swatches from what it finds in coded. The output is opened only after reading, encoding and
 * marking are done, so an error in the palette leaves an existing file untouched.
 */
#include "PreviewCommand.h"

#include "ColorText.h"
#include "FileErrorText.h"
#include "HeaderLegend.h"
#include "HeaderSink.h"
#include "PaletteInput.h"
#include "PaletteReader.h"
#include "SwatchSheet.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace {

struct Coded {
    std::uint32_t code;
    std::uint32_t color; // with alpha: two entries are the same colour only if both agree
};

// Alpha takes the top byte: pure red gives 0xFFFF0000 at alpha 255 and 0x80FF0000 at 128, two
// different keys. A value above 255 would spill into its neighbour.
std::uint32_t ColorKey(Rgb888 c, unsigned alpha) {
    return alpha << 24 | c.r << 16 | c.g << 8 | c.b;
}

// Marks every swatch whose code a different colour also got (a colour given twice is no loss),
// in time linear in the palette. Returns how many swatches are marked.
long MarkSharedCodes(const std::vector<Coded>& coded, std::vector<Swatch>& swatches) {
    // Indices join a group in palette order, so its front is the earliest entry with that code.
    // The map's own order does not matter, since a group writes only to its own swatches.
    std::unordered_map<std::uint32_t, std::vector<std::size_t>> byCode;
    for (std::size_t i = 0; i < coded.size(); ++i)
        byCode[coded[i].code].push_back(i);
    long marked = 0;
    std::unordered_map<std::uint32_t, long> sameColor;
    for (const auto& [code, group] : byCode) {
        const std::size_t first = group.front();
        // Equal to first means that no other colour has been found; first cannot differ from
        // itself, so the value is free for this.
        std::size_t firstDifferent = first;
        sameColor.clear();
        for (std::size_t i : group) {
            ++sameColor[coded[i].color];
            if (firstDifferent == first && coded[i].color != coded[first].color)
                firstDifferent = i;
        }
        if (firstDifferent == first)
            continue;
        for (std::size_t i : group) {
            // Say entries 0 and 1 are red, entry 2 is orange, and all have one code. Entries 0 and
            // 1 name entry 2 and count 3 - 2 = 1 other; entry 2 names entry 0 and counts 3 - 1 =
            // 2. All three are marked.
            const bool likeFirst = coded[i].color == coded[first].color;
            swatches[i].sharedWith = swatches[likeFirst ? firstDifferent : first].name;
            swatches[i].othersSharing = static_cast<long>(group.size()) - sameColor[coded[i].color];
            ++marked;
        }
    }
    return marked;
}

std::string Plural(long n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

std::vector<std::string> Legend(const HeaderOptions& options, long colors, long shared) {
    std::string made = "Made by tintora-cli from " + FileNameOf(options.palette) + ": " +
                       Plural(colors, "colour", "colours");
    if (shared > 0)
        made += ", " + std::to_string(shared) + " of them share a code with a different colour " +
                "(marked)";
    std::vector<std::string> lines = {made + "."};
    for (const std::string& line : PixelLegend(*options.format, options.pixel))
        lines.push_back(line);
    lines.push_back("Each row: the colour as given, the colour the display shows for its code "
                    "(the code decoded), the name, the code.");
    return lines;
}

} // namespace

int RunPreview(const HeaderOptions& options, std::FILE* err) {
    const PaletteInput input(options.palette);
    if (!input.Stream()) {
        std::fprintf(err, "%s\n", input.Error().c_str());
        return 1;
    }
    const PixelFormat& format = *options.format;
    // A reference into input, which the warning callback also uses, so input has to outlive the
    // reader.
    const std::string& displayName = input.DisplayName();
    PaletteReader reader(
        input.Stream(), displayName,
        [&](long line, const std::string& what) {
            std::fprintf(err, "%s:%ld: warning: %s\n", displayName.c_str(), line, what.c_str());
        },
        format.alpha != 0);
    std::vector<Swatch> swatches;
    std::vector<Coded> coded;
    PaletteEntry entry;
    while (reader.Next(entry)) {
        const std::uint32_t code = EncodePixel(format, options.pixel, entry.color, entry.alpha);
        PixelFields fields;
        UnpackPixel(format, options.pixel, code, fields);
        // The index starts at 0, so a nameless first entry is called "colour 0".
        const std::string name =
            entry.name.empty() ? "colour " + std::to_string(entry.index) : entry.name;
        swatches.push_back({name, entry.color, ShownColor(format, fields),
                            FormatCode(code, format, false), "", 0});
        coded.push_back({code, ColorKey(entry.color, entry.alpha)});
    }
    if (reader.Failed()) {
        std::fprintf(err, "%s\n", reader.Error().c_str());
        return 1;
    }
    // An empty palette is no failure: the sheet is still written and the status is 0.
    if (swatches.empty())
        std::fprintf(err, "%s: warning: no colours in the palette; the sheet shows none\n",
                     displayName.c_str());
    const long shared = MarkSharedCodes(coded, swatches);
    const std::string title = reader.Title().empty() ? FileNameOf(options.palette) : reader.Title();
    const std::string sheet =
        SwatchSheet(title, Legend(options, static_cast<long>(swatches.size()), shared), swatches);
    try {
        // Opening, writing and finishing share one try, so a CFileException from any of them ends
        // in status 1.
        std::unique_ptr<HeaderSink> sink =
            options.output.empty() ? MakeStdoutSink(false) : MakeFileSink(options.output, false);
        sink->Write(sheet);
        sink->Finish();
    } catch (const CFileException& e) {
        std::fprintf(err, "tintora-cli: %s\n", DescribeFileError(e).c_str());
        return 1;
    }
    return 0;
}
