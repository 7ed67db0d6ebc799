/*
 * Makes macro names from a prefix and palette names, and refuses a result that is no C identifier
 * or has been given before.
 */
#include "MacroNames.h"

namespace {

bool IsAsciiAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

bool IsCIdentifier(std::string_view text) {
    if (text.empty() || IsAsciiDigit(text[0]))
        return false;
    for (char c : text)
        if (!IsAsciiAlpha(c) && !IsAsciiDigit(c) && c != '_')
            return false;
    return true;
}

std::string SanitizeName(std::string_view name) {
    std::string result;
    result.reserve(name.size() + 1);
    // The '_' is added even when a prefix will stand in front: "2nd" becomes "_2ND", and with the
    // prefix "C" the macro is "C_2ND".
    if (!name.empty() && IsAsciiDigit(name[0]))
        result += '_';
    for (char c : name) {
        if (c >= 'a' && c <= 'z')
            result += static_cast<char>(c - 'a' + 'A');
        else if (IsAsciiAlpha(c) || IsAsciiDigit(c))
            result += c;
        else
            result += '_';
    }
    return result;
}

bool MacroNames::Take(std::string_view name, long line, std::string& macro, std::string& error) {
    macro = m_prefix;
    if (m_sanitize)
        macro += SanitizeName(name);
    else
        macro += name;
    if (!IsCIdentifier(macro)) {
        error = "'" + macro + "' is not a C identifier (--sanitize makes one)";
        return false;
    }
    // The finished macro is the key, so with sanitizing on "light blue" and "light-blue" collide
    // as LIGHT_BLUE. emplace leaves the first line in place for the message.
    const auto [it, added] = m_firstLine.emplace(macro, line);
    if (!added) {
        error = "'" + macro + "' given twice (first on line " + std::to_string(it->second) + ")";
        return false;
    }
    return true;
}
