/*
 * Gathers the characters a font is to hold from ranges, literal symbols and text files. Each
 * parser appends pairs of the code a character gets and the code it is drawn from, so several
 * sources can fill one list; the two differ only for a range with "=>". The list may hold repeats
 * and be out of order until MergeChoice, which must run once after the last parser, sorts it and
 * settles the duplicates. A parser that fails can leave entries behind, so the list should then be
 * dropped.
 */
#include "font/GlyphChoice.h"

#include "files/InputFile.h"
#include "messages/Messages.h"
#include "text/PrintableText.h"
#include "text/Utf8.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr char32_t kLastCode = 0x10FFFF;
constexpr std::size_t kMaxTextBytes = std::size_t{16} << 20;

std::string Hex(char32_t code) {
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(code));
    return text;
}

bool ParseCode(std::string_view text, char32_t& code) {
    unsigned base = 10;
    // A bare "0x" is too short to count as a prefix; it is read as decimal and fails at the x.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    // Eight digits are at most 0xFFFFFFFF, so neither the 64-bit value nor the cast to char32_t
    // can overflow, and the limit can be tested at the end.
    if (text.empty() || text.size() > 8)
        return false;
    std::uint64_t value = 0;
    for (char c : text) {
        unsigned digit = 0;
        if (c >= '0' && c <= '9')
            digit = static_cast<unsigned>(c - '0');
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = static_cast<unsigned>(c - 'a' + 10);
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = static_cast<unsigned>(c - 'A' + 10);
        else
            return false;
        value = value * base + digit;
    }
    // The code is stored even when it is too large, so a caller may use it only after true.
    code = static_cast<char32_t>(value);
    return value <= kLastCode;
}

// Besides the control codes this covers the line and paragraph separators and the byte order mark,
// which a text file may contain without wanting a glyph for them.
bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029 || c == 0xFEFF;
}

} // namespace

bool ParseRanges(std::string_view text, std::vector<ChosenCharacter>& chosen, std::string& error) {
    if (text.empty()) {
        error = "an empty range";
        return false;
    }
    // Letting start equal the length makes a trailing comma an error: "65," leaves an empty last
    // item, which ParseCode refuses.
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string_view::npos)
            comma = text.size();
        std::string_view item = text.substr(start, comma - start);
        start = comma + 1;
        const std::string quoted = Quoted(std::string(item));
        std::string_view place;
        // The target is cut off before the dash is looked for, so a dash after "=>" is never taken
        // for the range's own.
        const std::size_t arrow = item.find("=>");
        if (arrow != std::string_view::npos) {
            place = item.substr(arrow + 2);
            item = item.substr(0, arrow);
        }
        const std::size_t dash = item.find('-');
        char32_t first = 0, last = 0, to = 0;
        if (!ParseCode(item.substr(0, dash), first) ||
            (dash != std::string_view::npos && !ParseCode(item.substr(dash + 1), last))) {
            error = quoted + " is not a code or two joined by '-' (0x20-0x7E, 176; up to 0x10FFFF)";
            return false;
        }
        if (dash == std::string_view::npos)
            last = first;
        if (last < first) {
            error = quoted + " ends before it begins";
            return false;
        }
        if (arrow != std::string_view::npos && !ParseCode(place, to)) {
            error = quoted + ": after '=>' a code where the characters go";
            return false;
        }
        if (arrow == std::string_view::npos)
            to = first;
        // The end of the target range is tested too, in 64 bits: 0x41-0x43=>0xE000 reaches 0xE002.
        if (std::uint64_t{to} + (last - first) > kLastCode) {
            error = quoted + " would place characters past U+10FFFF";
            return false;
        }
        // That range adds 0x41 at 0xE000, 0x42 at 0xE001 and 0x43 at 0xE002. The loop ends because
        // last is at most 0x10FFFF, well below where char32_t wraps.
        for (char32_t c = first; c <= last; ++c)
            chosen.push_back({to + (c - first), c});
        if (comma == text.size())
            break;
    }
    return true;
}

bool ParseSymbols(std::string_view text, std::vector<ChosenCharacter>& chosen, std::string& error) {
    if (text.empty()) {
        error = "no characters";
        return false;
    }
    // DecodeUtf8 moves pos on, so the loop has no step of its own.
    for (std::size_t pos = 0; pos < text.size();) {
        const char32_t c = DecodeUtf8(text, pos);
        if (c == kNotUtf8) {
            error = "not UTF-8 text";
            return false;
        }
        chosen.push_back({c, c});
    }
    return true;
}

bool ReadTextCharacters(const std::string& path, std::vector<ChosenCharacter>& chosen,
                        std::string& error) {
    InputFile input(path);
    if (!input.Stream()) {
        error = input.Error();
        return false;
    }
    std::string text;
    char buffer[1 << 16];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, input.Stream())) > 0) {
        // Tested before appending, so the text in memory never exceeds the limit.
        if (text.size() + n > kMaxTextBytes) {
            error = PlaceMessage(input.DisplayName(),
                                 "larger than a text file for --text may be (16 MiB)");
            return false;
        }
        text.append(buffer, n);
    }
    std::vector<bool> seen(kLastCode + 1, false);
    // The space is added whatever the file holds, even nothing, and marked as seen so that the
    // text does not add it again.
    seen[' '] = true;
    chosen.push_back({' ', ' '});
    long line = 1;
    for (std::size_t pos = 0; pos < text.size();) {
        const char32_t c = DecodeUtf8(text, pos);
        if (c == kNotUtf8) {
            error = PlaceMessage(LinePlace(input.DisplayName(), line), "not UTF-8 text");
            return false;
        }
        // Newlines are counted before control characters are skipped, otherwise the line in the
        // error would stay at 1.
        line += c == '\n';
        if (IsControl(c) || seen[c])
            continue;
        seen[c] = true;
        chosen.push_back({c, c});
    }
    return true;
}

bool MergeChoice(std::vector<ChosenCharacter>& chosen, std::string& error) {
    // Sorting brings equal codes together, so the loop need only look at the last merged entry.
    // Being stable, it keeps the order of asking, and a conflict names the earlier request first.
    std::stable_sort(
        chosen.begin(), chosen.end(),
        [](const ChosenCharacter& a, const ChosenCharacter& b) { return a.code < b.code; });
    std::vector<ChosenCharacter> merged;
    for (const ChosenCharacter& c : chosen) {
        if (!merged.empty() && merged.back().code == c.code) {
            // The same character asked for twice is dropped silently, but 0x41=>0xE000 beside
            // 0x42=>0xE000 is an error: one code cannot show two characters.
            if (merged.back().drawn != c.drawn) {
                error = Hex(c.code) + " is asked for as " + Hex(merged.back().drawn) + " and as " +
                        Hex(c.drawn);
                return false;
            }
            continue;
        }
        merged.push_back(c);
    }
    chosen = std::move(merged);
    return true;
}
