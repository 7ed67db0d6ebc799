/*
 * Collects one swatch per palette entry and writes them all as one SVG sheet at the end. Take
 * turns each entry into a code and the colour shown for it, and notes the code in a table shared
 * by all entries. End then asks that table which codes collide, which can be answered only after
 * the last entry, and adds the legend. Two parallel lists carry the state between them, so an
 * entry's index must mean the same in both.
 */
#include "preview/PalettePreview.h"

#include "color/ColorText.h"
#include "color/PixelLegend.h"
#include "files/InputFile.h"
#include "palette/PaletteCommand.h"
#include "palette/SharedCodes.h"
#include "preview/SwatchSheet.h"

#include <memory>
#include <vector>

namespace {

// Zero takes the plural, as in "0 colours".
std::string Plural(long n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

class Preview : public PaletteCommand {
public:
    Preview(const CodeOptions& code, const InkOptions& inks, const std::string& source)
        : m_code(code), m_inks(inks), m_source(source) {
        // m_nearest stays null without a panel, and Take tests that pointer to choose between inks
        // and pixel codes.
        if (inks.panel)
            m_nearest = std::make_unique<NearestInk>(inks.MatchColors(), inks.match);
    }

    // Take ignores its sink, so no output exists until End writes the sheet.
    bool Streams() const override { return false; }

    bool Take(const PaletteEntry& entry, OutputSink*, const Warn&, std::string&) override {
        const PixelFormat& format = *m_code.format;
        // An unnamed entry with index 3 becomes "colour 3", so its row and any row that shares its
        // code have something to show.
        const std::string name =
            entry.name.empty() ? "colour " + std::to_string(entry.index) : entry.name;
        if (m_nearest) {
            const Ink& ink =
                m_inks.panel->inks[m_nearest->Nearest(entry.color.r, entry.color.g, entry.color.b)];
            m_shared.Note(ink.code, entry.color, entry.alpha, name, entry.line);
            // The ink is chosen by the colours --match uses, but the swatch shows its measured
            // colour, so the two may rest on different values.
            m_swatches.push_back({name, entry.color, InkColor(ink, true),
                                  std::string(ink.name) + " " + CodeText(*m_inks.panel, ink.code),
                                  "", 0});
            m_colors.push_back({ink.code, entry.alpha});
            return true;
        }
        // The code is decoded again straight away, so the second swatch carries the format's
        // rounding and the chosen widening instead of the colour given.
        const std::uint32_t code = EncodePixel(format, m_code.pixel, entry.color, entry.alpha);
        PixelFields fields;
        UnpackPixel(format, m_code.pixel, code, fields);
        m_shared.Note(code, entry.color, entry.alpha, name, entry.line);
        m_swatches.push_back({name, entry.color, ShownColor(format, fields, m_code.widening),
                              FormatCode(code, format, false), "", 0});
        // Pushed in step with m_swatches in both branches; End reads the two lists by one index.
        m_colors.push_back({code, entry.alpha});
        return true;
    }

    void End(OutputSink& out, const std::string& title) override {
        long marked = 0;
        for (std::size_t i = 0; i < m_swatches.size(); ++i) {
            Swatch& s = m_swatches[i];
            s.sharedWith = m_shared.SharedWith(m_colors[i].code, s.given, m_colors[i].alpha);
            if (s.sharedWith.empty())
                continue;
            s.othersSharing = m_shared.OthersSharing(m_colors[i].code, s.given, m_colors[i].alpha);
            // Counts swatches and not codes: two different colours on one code make 2.
            ++marked;
        }
        out.Write(SwatchSheet(title, Legend(marked), m_swatches));
    }

    std::string HoldsNone() const override { return "the sheet shows none"; }

private:
    // What the shared-code lookup needs and a Swatch lacks: the code as a number, since the swatch
    // holds it as text, and the alpha.
    struct Coded {
        std::uint32_t code;
        unsigned alpha;
    };

    // The first line gives the source and counts, then come either the panel's lines or the pixel
    // format's. The panel branch returns early, so its sheet never mentions pixel layout or
    // widening.
    std::vector<std::string> Legend(long shared) const {
        std::string made = "Made by tintora-cli from " + m_source + ": " +
                           Plural(static_cast<long>(m_swatches.size()), "colour", "colours");
        if (shared > 0)
            made += ", " + std::to_string(shared) +
                    " of them share a code with a different colour (marked)";
        std::vector<std::string> lines = {made + "."};
        if (m_inks.panel) {
            const PanelProfile& panel = *m_inks.panel;
            std::string match;
            for (const auto& w : kInkMatchWords)
                if (w.match == m_inks.match)
                    match = std::string(w.word);
            lines.push_back("Panel " + std::string(panel.name) + ": " + std::string(panel.title) +
                            "; codes as " + std::string(panel.driver) + " takes them.");
            lines.push_back("The nearest ink by --match " + match + ", against the inks' " +
                            (m_inks.measured ? "measured" : "nominal") +
                            " colours; of equally near inks, the first.");
            lines.push_back("Each row: the colour as given, its ink as the panel shows it "
                            "(measured), the name, the ink, its code.");
            return lines;
        }
        for (const std::string& line : PixelLegend(*m_code.format, m_code.pixel))
            lines.push_back(line);
        lines.push_back("Each row: the colour as given, the colour the display shows for its code "
                        "(the code decoded), the name, the code.");
        // Repeat gets no line; the sheet names the widening only when it is another one.
        for (const auto& w : kWideningWords)
            if (w.widening == m_code.widening && w.widening != Widening::Repeat)
                lines.push_back("Decoded as --widen " + std::string(w.word) + ": " +
                                std::string(w.help) + ".");
        return lines;
    }

    // Held by reference, so the caller's options must outlive the command; the ink options are
    // copied.
    const CodeOptions& m_code;
    InkOptions m_inks;
    std::unique_ptr<NearestInk> m_nearest; // with a panel
    std::string m_source;
    SharedCodes m_shared;
    std::vector<Swatch> m_swatches;
    std::vector<Coded> m_colors;
};

} // namespace

int RunPalettePreview(const std::string& palette, const CodeOptions& code, const InkOptions& inks,
                      const OutputOptions& output, std::FILE* err) {
    Preview command(code, inks, FileNameOf(palette));
    // The format is read here even when a panel is given, so code.format must always be set.
    return RunPaletteCommand(palette, output.Target(false), code.format->alpha != 0, command, err);
}
