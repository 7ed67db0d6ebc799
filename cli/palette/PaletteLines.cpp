/*
 * Splits two shapes of palette line: numbers first with the name after them, and a name first with
 * its colour at the end. The first is read from the front word by word; the second is searched
 * from the back, since a name may itself hold blanks. Names are handed back as views into the
 * caller's line, so they last only as long as that text does.
 */
#include "palette/PaletteLines.h"

#include "color/ColorText.h"
#include "text/PrintableText.h"
#include "text/TextScan.h"

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The next run of non-blank characters; text keeps what follows it.
std::string_view TakeWord(std::string_view& text) {
    text = TrimSpaces(text);
    std::size_t end = 0;
    while (end < text.size() && !IsSpace(text[end]))
        ++end;
    const std::string_view word = text.substr(0, end);
    text.remove_prefix(end);
    return word;
}

// Where a trailing "R, G, B" starts (spaces allowed around the commas), or npos.
std::size_t TrailingTripleStart(std::string_view text) {
    // Walks backwards over the fields. "sky 1, 2, 3" passes 3, 2 and 1 and returns 4, the index of
    // the 1; "sky 2, 3" fails where a second comma should be.
    std::size_t pos = text.size();
    for (int field = 0; field < 3; ++field) {
        while (pos > 0 && IsSpace(text[pos - 1]))
            --pos;
        const std::size_t end = pos;
        while (pos > 0 && IsDigit(text[pos - 1]))
            --pos;
        if (pos == end)
            return std::string_view::npos;
        if (field == 2)
            break;
        while (pos > 0 && IsSpace(text[pos - 1]))
            --pos;
        if (pos == 0 || text[pos - 1] != ',')
            return std::string_view::npos;
        --pos;
    }
    return pos;
}

} // namespace

bool ParseNumbersAndName(std::string_view line, bool withAlpha, Rgb888& color, unsigned& alpha,
                         std::string_view& name, std::string& error) {
    std::string_view rest = line;
    // The preset 255 is the alpha handed back when only three numbers are read.
    unsigned values[4] = {0, 0, 0, 255};
    const int count = withAlpha ? 4 : 3;
    const char* expected =
        withAlpha ? "expected 'R G B A name', got " : "expected 'R G B name', got ";
    for (int i = 0; i < count; ++i) {
        const std::string_view word = TakeWord(rest);
        if (!ParseChannel(word, values[i])) {
            error = expected + Quoted(TrimSpaces(line));
            return false;
        }
        if (values[i] > 255) {
            error =
                (i == 3 ? "alpha value " : "channel value ") + std::string(word) + " is above 255";
            return false;
        }
    }
    if (!rest.empty() && !IsSpace(rest.front())) {
        error = expected + Quoted(TrimSpaces(line));
        return false;
    }
    // Set only after each number has passed, so a refused line leaves the caller's colour and
    // alpha untouched.
    color = {values[0], values[1], values[2]};
    alpha = values[3];
    name = TrimSpaces(rest);
    return true;
}

bool ParseNameAndColor(std::string_view line, std::string_view& name, Rgb888& color,
                       std::string& error) {
    const std::string_view text = TrimSpaces(line);
    // The triple is tried first, because the split at the last blank would turn "sky 1, 2, 3" into
    // the name "sky 1, 2," and the colour "3".
    std::size_t colorStart = TrailingTripleStart(text);
    if (colorStart == std::string_view::npos) {
        colorStart = text.size();
        while (colorStart > 0 && !IsSpace(text[colorStart - 1]))
            --colorStart;
    }
    name = TrimSpaces(text.substr(0, colorStart));
    // Also catches a colour standing alone: "#F8F8FF" has no blank, so colorStart falls to 0 and
    // nothing is left for the name.
    if (name.empty()) {
        error = "expected 'NAME COLOUR', got " + Quoted(text);
        return false;
    }
    return ParseColor(text.substr(colorStart), color, error);
}
