#pragma once

#include "palette/PaletteEntry.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Turns palette names into macro names that are safe in C and C++ (and the header's language).
// Without sanitizing, a name that needs a repair is refused with a message that names the option;
// with it, the name is repaired and each repair is reported as a warning. Remembers every
// name handed out (memory grows with the number of distinct names, not the palette data).
class MacroNames {
public:
    MacroNames(std::string prefix, bool sanitize, std::string_view language = "C")
        : m_prefix(std::move(prefix)), m_sanitize(sanitize), m_language(language) {}

    // Keeps the include guard's name from any colour.
    void ReserveGuard(const std::string& guard) { m_firstLine.emplace(guard, kGuardLine); }

    // The macro for the entry; warnings gets one text per repair ("what", no location).
    // false with error set when the name cannot be used as it is and sanitizing is off.
    bool Take(const PaletteEntry& entry, std::string& macro, std::vector<std::string>& warnings,
              std::string& error);

private:
    static constexpr long kGuardLine = 0;

    bool Repair(const PaletteEntry& entry, std::string& macro, std::vector<std::string>& warnings,
                std::string& error) const;
    bool MakeUnique(long line, std::string& macro, std::vector<std::string>& warnings,
                    std::string& error);

    std::string m_prefix;
    bool m_sanitize;
    std::string m_language;
    std::unordered_map<std::string, long> m_firstLine;
};
