/*
 * Finds a language's row and turns its data into types, notes before constants and wrapped
 * legends, with no branch on a particular language: what differs comes from the row.
 */
#include "names/Languages.h"

const Language* FindLanguage(std::string_view name) {
    for (const Language& l : kLanguages)
        if (l.name == name)
            return &l;
    return nullptr;
}

// 9 to 16 bits take the second type, so 12 bits in C give uint16_t; anything wider takes the
// third.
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

namespace {

std::vector<std::string> Wrapped(const std::string& line, std::size_t width) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    std::string indent;
    while (line.size() - start + indent.size() > width) {
        const std::size_t room = width - indent.size();
        // The space cut at is dropped, so it may stand just past the room: at width 5, "abcde fg"
        // gives "abcde" and "  fg".
        std::size_t cut = line.rfind(' ', start + room);
        // A space before start lies in text already written, and one at start would give an empty
        // line, so the search turns forward.
        if (cut == std::string::npos || cut <= start)
            cut = line.find(' ', start + room); // a word longer than a line stays whole
        if (cut == std::string::npos)
            break;
        lines.push_back(indent + line.substr(start, cut - start));
        start = cut + 1;
        indent = "  ";
    }
    lines.push_back(indent + line.substr(start));
    return lines;
}

} // namespace

std::string LegendComment(const Language& language, const std::vector<std::string>& lines) {
    std::string text(language.legendOpen);
    const std::string lead(language.legendLine);
    for (const std::string& line : lines)
        for (const std::string& part : Wrapped(line, 100 - lead.size()))
            text += lead + part + "\n";
    return text + std::string(language.legendClose);
}
