#include "header/HeaderCommand.h"

#include "color/ColorText.h"
#include "header/HeaderLegend.h"
#include "names/IdentifierRules.h"
#include "names/MacroNames.h"
#include "names/SanitizedName.h"
#include "palette/PaletteCommand.h"
#include "palette/SharedCodes.h"
#include "support/InputFile.h"
#include "support/PrintableText.h"

#include <vector>

namespace {

class Header : public PaletteCommand {
public:
    Header(const CodeOptions& code, const HeaderOptions& header, const std::string& guard,
           const std::string& source)
        : m_code(code), m_text(*header.style, header.comment, guard, code,
                               HeaderLegend(code, *header.style, source)),
          m_names(header.prefix, header.sanitize, header.style->language->name) {
        if (!guard.empty())
            m_names.ReserveGuard(guard);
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
        const std::uint32_t code = EncodePixel(format, m_code.pixel, entry.color, entry.alpha);
        if (const SharedCodes::First* first =
                m_shared.Note(code, entry.color, entry.alpha, macro, entry.line))
            warn(entry.line, Quoted(macro) + " and " + Quoted(first->name) + " (line " +
                                 std::to_string(first->line) +
                                 ") are different colours with one code, " +
                                 FormatCode(code, format, m_code.decimal));
        out->Write(m_text.Entry(macro, code, entry.color));
        return true;
    }

    void End(OutputSink& out, const std::string&) override { out.Write(m_text.End()); }
    std::string HoldsNone() const override { return "the header holds none"; }

private:
    const CodeOptions& m_code;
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
    return style.optionsError ? style.optionsError(code) : "";
}

std::string GuardForPath(const std::string& path) {
    const std::string guard = SanitizedName(FileNameOf(path));
    return FindNameProblem(guard) == NameProblem::None ? guard : "HEADER_" + guard;
}

int RunHeader(const std::string& palette, const std::string& output, const CodeOptions& code,
              const HeaderOptions& header, std::FILE* err) {
    std::string guard;
    if (header.guard)
        guard = header.guardName.empty() ? GuardForPath(output) : header.guardName;
    Header command(code, header, guard, FileNameOf(palette));
    return RunPaletteCommand(palette, {output, header.crlf, header.check}, code.format->alpha != 0,
                             command, err);
}
