/*
 * Writes a palette as a header of colour codes. HeaderOptionsError judges the options; RunHeader
 * builds a Header and gives it to RunPaletteCommand with the palette. Begin and End write the text
 * around the entries, and Take writes an entry's line after naming it and finding its code, which
 * with a panel is that of the nearest ink. Names and codes already met are kept between entries,
 * so a clash is reported at the later one.
 */
#include "header/HeaderCommand.h"

#include "color/ColorText.h"
#include "files/InputFile.h"
#include "header/HeaderLegend.h"
#include "inks/InkLegend.h"
#include "names/CommentSafe.h"
#include "names/IdentifierRules.h"
#include "names/IncludeGuard.h"
#include "names/MacroNames.h"
#include "names/SanitizedName.h"
#include "palette/PaletteCommand.h"
#include "palette/SharedCodes.h"
#include "text/PrintableText.h"

#include <memory>
#include <vector>

namespace {

// The legend of a header of a panel's ink codes.
std::vector<std::string> PanelHeaderLegend(const InkOptions& inks, const std::string& source) {
    // inks.panel must be set; the constructor calls this only when it is.
    const PanelProfile& panel = *inks.panel;
    std::vector<std::string> lines = {"Ink codes of " + CommentSafe(source) +
                                          "'s colours, made by tintora-cli, for " +
                                          std::string(panel.name) + " e-paper panels:",
                                      std::string(panel.title) + "."};
    const std::vector<std::string> legend = InkLegend(panel, inks.match, inks.measured, false);
    lines.insert(lines.end(), legend.begin(), legend.end());
    return lines;
}

// Keeps a reference to the CodeOptions, which must therefore outlive it. m_inks is set exactly
// when m_panel is, and Take relies on that.
class Header : public PaletteCommand {
public:
    Header(const CodeOptions& code, const HeaderOptions& header, const InkOptions& inks,
           const std::string& guard, const std::string& source)
        : m_code(code), m_panel(inks.panel),
          m_text(*header.style, header.comment, guard, code,
                 inks.panel ? PanelHeaderLegend(inks, source)
                            : HeaderLegend(code, *header.style, source)),
          m_names(header.prefix, header.sanitize, header.style->language->name) {
        // Done before any entry is taken, so that no colour's macro gets the name of the include
        // guard.
        if (!guard.empty())
            m_names.ReserveGuard(guard);
        if (m_panel)
            m_inks = std::make_unique<NearestInk>(inks.MatchColors(), inks.match);
    }

    bool Streams() const override { return true; }
    void Begin(OutputSink& out) override { out.Write(m_text.Begin()); }

    bool Take(const PaletteEntry& entry, OutputSink* out, const Warn& warn,
              std::string& error) override {
        std::string macro;
        // Emptied for each entry, or the warnings of earlier ones would be given again at this
        // entry's line.
        m_warnings.clear();
        if (!m_names.Take(entry, macro, m_warnings, error))
            return false;
        for (const std::string& what : m_warnings)
            warn(entry.line, what);
        const PixelFormat& format = *m_code.format;
        // The ink is chosen by red, green and blue; alpha plays no part in it.
        const Ink* ink =
            m_panel ? &m_panel->inks[m_inks->Nearest(entry.color.r, entry.color.g, entry.color.b)]
                    : nullptr;
        const std::uint32_t code =
            ink ? ink->code : EncodePixel(format, m_code.pixel, entry.color, entry.alpha);
        // A shared code only warns, and the entry is still written. Where a format keeps five bits
        // of red, 255 and 254 both become 31, so different colours can meet in one code; on a
        // panel they meet on one ink.
        if (const SharedCodes::First* first =
                m_shared.Note(code, entry.color, entry.alpha, macro, entry.line))
            warn(entry.line,
                 Quoted(macro) + " and " + Quoted(first->name) + " (line " +
                     std::to_string(first->line) + ") are different colours " +
                     (ink ? "on one ink, " + std::string(ink->name) + " " +
                                CodeText(*m_panel, ink->code)
                          : "with one code, " + FormatCode(code, format, m_code.decimal)));
        out->Write(m_text.Entry(macro, code, entry.color));
        return true;
    }

    void End(OutputSink& out, const std::string&) override { out.Write(m_text.End()); }
    std::string HoldsNone() const override { return "the header holds none"; }

private:
    const CodeOptions& m_code;
    const PanelProfile* m_panel;
    std::unique_ptr<NearestInk> m_inks; // with a panel
    HeaderText m_text;
    MacroNames m_names;
    SharedCodes m_shared;
    std::vector<std::string> m_warnings;
};

} // namespace

std::string HeaderOptionsError(const HeaderOptions& h, const CodeOptions& code,
                               const InkOptions& inks, const OutputOptions& output) {
    const HeaderStyle& style = *h.style;
    const std::string chosenBy = "--style " + std::string(style.word);
    // All three checks run before the loop starts, and the first message that is not empty is
    // returned, so their order decides which problem is reported.
    for (const std::string& error : {IncludeGuardError(output, style.language, chosenBy, "header"),
                                     OutputOptionsError(output, "header"),
                                     InkOptionsError(inks, code, PaletteMatch::NotTaken)})
        if (!error.empty())
            return error;
    if (inks.panel && style.value != HeaderValue::Code)
        return chosenBy + " declares the colour a code shows, " +
               "and --panel writes the inks' codes: take a style of codes";
    // optionsError is null for a style with no check of its own.
    return style.optionsError ? style.optionsError(code) : "";
}

int RunHeader(const std::string& palette, const CodeOptions& code, const HeaderOptions& header,
              const InkOptions& inks, const OutputOptions& output, std::FILE* err) {
    const std::string guard = GuardName(output);
    // A panel's codes are written as the values of a grey format of their width.
    CodeOptions codes = code;
    if (inks.panel) {
        codes.format = &CodeFormat(inks.panel->bitsPerPixel);
        // Pixel options chosen for a colour format go back to their defaults, as the format is now
        // the panel's grey one.
        codes.pixel = PixelOptions();
    }
    Header command(codes, header, inks, guard, FileNameOf(palette));
    // The alpha test reads codes, not code, so with a panel it asks about the grey format.
    return RunPaletteCommand(palette, output.Target(true), codes.format->alpha != 0, command, err);
}
