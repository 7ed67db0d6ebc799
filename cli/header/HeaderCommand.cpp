#include "header/HeaderCommand.h"

#include "color/ColorText.h"
#include "header/HeaderLegend.h"
#include "inks/InkLegend.h"
#include "names/IdentifierRules.h"
#include "names/MacroNames.h"
#include "names/SanitizedName.h"
#include "palette/PaletteCommand.h"
#include "palette/SharedCodes.h"
#include "support/InputFile.h"
#include "support/PrintableText.h"

#include <memory>
#include <vector>

namespace {

// The inks' colours as --inks chooses them, in the panel's order.
std::vector<Rgb888> InkColors(const PanelProfile& panel, bool measured) {
    std::vector<Rgb888> colors;
    for (unsigned i = 0; i < panel.inkCount; ++i)
        colors.push_back(InkColor(panel.inks[i], measured));
    return colors;
}

// The legend of a header of a panel's ink codes.
std::vector<std::string> PanelHeaderLegend(const HeaderOptions& header, const std::string& source) {
    const PanelProfile& panel = *header.panel;
    std::vector<std::string> lines = {"Ink codes of " + CommentSafe(source) +
                                          "'s colours, made by tintora-cli, for " +
                                          std::string(panel.name) + " e-paper panels:",
                                      std::string(panel.title) + "."};
    const std::vector<std::string> inks =
        InkLegend(panel, header.match, header.measuredInks, false);
    lines.insert(lines.end(), inks.begin(), inks.end());
    return lines;
}

class Header : public PaletteCommand {
public:
    Header(const CodeOptions& code, const HeaderOptions& header, const std::string& guard,
           const std::string& source)
        : m_code(code), m_panel(header.panel),
          m_text(*header.style, header.comment, guard, code,
                 header.panel ? PanelHeaderLegend(header, source)
                              : HeaderLegend(code, *header.style, source)),
          m_names(header.prefix, header.sanitize, header.style->language->name) {
        if (!guard.empty())
            m_names.ReserveGuard(guard);
        if (m_panel)
            m_inks = std::make_unique<NearestInk>(InkColors(*m_panel, header.measuredInks),
                                                  header.match);
    }

    bool Streams() const override { return true; }
    void Begin(OutputSink& out) override { out.Write(m_text.Begin()); }

    bool Take(const PaletteEntry& entry, OutputSink* out, const Warn& warn,
              std::string& error) override {
        std::string macro;
        m_warnings.clear();
        if (!m_names.Take(entry, macro, m_warnings, error))
            return false;
        for (const std::string& what : m_warnings)
            warn(entry.line, what);
        const PixelFormat& format = *m_code.format;
        const Ink* ink =
            m_panel ? &m_panel->inks[m_inks->Nearest(entry.color.r, entry.color.g, entry.color.b)]
                    : nullptr;
        const std::uint32_t code =
            ink ? ink->code : EncodePixel(format, m_code.pixel, entry.color, entry.alpha);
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
                               const std::string& output) {
    const HeaderStyle& style = *h.style;
    const NameProblem guardProblem =
        h.guardName.empty() ? NameProblem::None : FindNameProblem(h.guardName);
    if (h.guard && !style.language->includeGuards)
        return "--guard does not go with --style " + std::string(style.word) + " (" +
               std::string(style.language->name) + " has no include guards)";
    if (guardProblem != NameProblem::None)
        return "--guard " + Quoted(h.guardName) + " " + DescribeNameProblem(guardProblem);
    if (h.guard && h.guardName.empty() && output.empty())
        return "--guard needs a NAME (--guard=NAME) when the header goes to standard output";
    if (h.check && output.empty())
        return "--check needs -o FILE, the header to compare";
    if ((h.matchGiven || h.inksGiven) && !h.panel)
        return std::string(h.matchGiven ? "--match" : "--inks") +
               " goes with --panel: it picks a panel's ink for each colour";
    if (h.panel && style.value != HeaderValue::Code)
        return "--style " + std::string(style.word) + " declares the colour a code shows, " +
               "and --panel writes the inks' codes: take a style of codes";
    if (h.panel && (code.pixel.swap || code.pixel.bgr || h.formatGiven))
        return "--panel writes the inks' codes: --format, --rule, --swap and --bgr go with a "
               "format";
    return style.optionsError ? style.optionsError(code) : "";
}

std::string GuardForPath(const std::string& path) {
    const std::string guard = SanitizedName(FileNameOf(path));
    return FindNameProblem(guard) == NameProblem::None ? guard : "HEADER_" + guard;
}

std::string GuardName(const HeaderOptions& header, const std::string& output) {
    if (!header.guard)
        return {};
    return header.guardName.empty() ? GuardForPath(output) : header.guardName;
}

int RunHeader(const std::string& palette, const std::string& output, const CodeOptions& code,
              const HeaderOptions& header, std::FILE* err) {
    const std::string guard = GuardName(header, output);
    // A panel's codes are written as the values of a grey format of their width.
    CodeOptions codes = code;
    if (header.panel) {
        codes.format = &CodeFormat(header.panel->bitsPerPixel);
        codes.pixel = PixelOptions();
    }
    Header command(codes, header, guard, FileNameOf(palette));
    return RunPaletteCommand(palette, {output, header.crlf, header.check}, codes.format->alpha != 0,
                             command, err);
}
