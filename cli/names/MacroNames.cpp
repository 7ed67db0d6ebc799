/*
 * Makes each entry's macro in two steps, joined by Take: Repair settles the spelling from the
 * prefix and the name or position, then MakeUnique enters the result in m_firstLine and settles
 * clashes. The order matters, since sanitizing can make different names alike, such as "Red" and
 * "RED". Without sanitizing, the first problem stops the entry with error set; with it, a
 * troublesome name is changed and a warning tells the new one.
 */
#include "names/MacroNames.h"

#include "names/IdentifierRules.h"
#include "names/SanitizedName.h"
#include "text/PrintableText.h"

namespace {

// The word that names a colour by its position and makes a name start with a letter.
constexpr char kColorWord[] = "COLOR_";

std::string WrittenAs(const std::string& macro) {
    return "; written as " + macro;
}

} // namespace

bool MacroNames::Repair(const PaletteEntry& entry, std::string& macro,
                        std::vector<std::string>& warnings, std::string& error) const {
    const std::string byPosition = m_prefix + kColorWord + std::to_string(entry.index);
    if (entry.name.empty()) {
        macro = byPosition;
        if (entry.namedByPosition)
            return true; // the palette's form has no names
        if (!m_sanitize) {
            error = "colour without a name (--sanitize names it " + macro + ")";
            return false;
        }
        warnings.push_back("colour without a name" + WrittenAs(macro));
        return true;
    }
    const std::string given = m_prefix + entry.name;
    const NameProblem problem = FindNameProblem(given, m_language);
    if (!m_sanitize) {
        macro = given;
        if (problem == NameProblem::None)
            return true;
        error = Quoted(given) + " " + DescribeNameProblem(problem) +
                (problem == NameProblem::NotIdentifier ? " (--sanitize makes one)"
                                                       : " (--sanitize renames it)");
        return false;
    }
    const std::string sanitized = SanitizedName(entry.name);
    macro = sanitized.empty() ? byPosition : m_prefix + sanitized;
    // The check is on the whole macro, so a prefix can cure a leading digit: "3red" becomes C_3RED
    // behind the prefix "C_", but COLOR_3RED without a prefix.
    const NameProblem left = FindNameProblem(macro, m_language);
    if (left != NameProblem::None)
        macro = m_prefix + kColorWord + sanitized; // a leading digit, NULL, EOF, TRUE, ...
    // At most one warning comes of this; a name that only changes case, "red" to RED, meets
    // neither branch and is not reported.
    if (problem != NameProblem::None)
        warnings.push_back(Quoted(given) + " " + DescribeNameProblem(problem) + WrittenAs(macro));
    else if (left != NameProblem::None)
        warnings.push_back(Quoted(given) + " becomes " + m_prefix + sanitized + ", which " +
                           DescribeNameProblem(left) + WrittenAs(macro));
    return true;
}

bool MacroNames::MakeUnique(long line, std::string& macro, std::vector<std::string>& warnings,
                            std::string& error) {
    // emplace leaves an existing entry alone, so the map keeps the line of the first use.
    const auto [first, added] = m_firstLine.emplace(macro, line);
    if (added)
        return true;
    // The bracket before "first on line" stays open here, for the messages built from clash to
    // close.
    const std::string clash =
        first->second == kGuardLine
            ? Quoted(macro) + " is the include guard"
            : Quoted(macro) + " given twice (first on line " + std::to_string(first->second);
    if (!m_sanitize) {
        error = clash + (first->second == kGuardLine ? " (--sanitize numbers it)"
                                                     : "; --sanitize numbers it)");
        return false;
    }
    std::string numbered;
    const char* separator = macro.back() == '_' ? "" : "_"; // never a reserved "__"
    // The try that succeeds also claims the name: RED, RED and RED_2 in turn give RED, RED_2 and
    // RED_2_2.
    for (unsigned long n = 2;; ++n) {
        numbered = macro + separator + std::to_string(n);
        if (m_firstLine.emplace(numbered, line).second)
            break;
    }
    warnings.push_back(clash + (first->second == kGuardLine ? "" : ")") + WrittenAs(numbered));
    macro = numbered;
    return true;
}

bool MacroNames::Take(const PaletteEntry& entry, std::string& macro,
                      std::vector<std::string>& warnings, std::string& error) {
    return Repair(entry, macro, warnings, error) && MakeUnique(entry.line, macro, warnings, error);
}
