#include "names/Languages.h"

const Language* FindLanguage(std::string_view name) {
    for (const Language& l : kLanguages)
        if (l.name == name)
            return &l;
    return nullptr;
}

std::string_view TypeFor(const Language& language, unsigned bits) {
    return language.types[bits <= 8 ? 0 : bits <= 16 ? 1 : 2];
}

std::string LowerCaseLine(const Language& language, const std::string& name) {
    if (language.lowerCaseNote.empty())
        return {};
    for (char c : name)
        if (c >= 'a' && c <= 'z')
            return std::string(language.lowerCaseNote) + "\n";
    return {};
}
