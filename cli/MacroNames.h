#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

// Turns palette names into macro names and refuses the ones a header cannot hold. Remembers
// every name it has handed out (memory grows with the number of distinct names, not with
// the palette data).
class MacroNames {
public:
    MacroNames(std::string prefix, bool sanitize) : m_prefix(std::move(prefix)), m_sanitize(sanitize) {}

    // The macro for the palette name given on line; false with error set when it is not a C
    // identifier or was handed out before.
    bool Take(std::string_view name, long line, std::string& macro, std::string& error);

private:
    std::string m_prefix;
    bool m_sanitize;
    std::unordered_map<std::string, long> m_firstLine;
};

bool IsCIdentifier(std::string_view text);

// Non-alphanumerics to '_', '_' before a leading digit, upper case.
std::string SanitizeName(std::string_view name);
