/*
 * Checks how text is made fit to print: control bytes and invalid UTF-8 become visible escapes,
 * valid text stays, and overlong text loses its middle.
 */
#include "text/PrintableText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(PrintableText, ControlBytesEscapedTextKept) {
    const struct {
        std::string text;
        const char* shown;
    } cases[] = {
        {"dark red", "dark red"},
        {"\x1B[31mred", "\\x1B[31mred"},
        {"a\rb\tc\nd", "a\\rb\\tc\\nd"},
        {std::string("nul\0byte", 8), "nul\\x00byte"},
        {"del\x7F", "del\\x7F"},
        {"\xC2\x9B"
         "c1",
         "\\xC2\\x9Bc1"}, // a C1 control, as UTF-8
        {"Gr\xC3\xBCn \xE6\x9D\xB1\xE4\xBA\xAC", "Gr\xC3\xBCn \xE6\x9D\xB1\xE4\xBA\xAC"},
        {"Gr\xFCn", "Gr\\xFCn"},                            // not UTF-8
        {"C:\\palettes\\x1B.gpl", "C:\\palettes\\x1B.gpl"}, // backslashes of Windows paths stay
    };
    for (const auto& c : cases)
        EXPECT_EQ(PrintableText(c.text), c.shown) << c.shown;
}

TEST(PrintableText, LongTextShortenedInTheMiddleOnCharacterBoundaries) {
    const std::string line = "head" + std::string(100000, 'x') + "tail";
    // The limit of 20 is split into 10 bytes from each end; the dots and the note of the full
    // length (4 + 100000 + 4) come on top.
    EXPECT_EQ(PrintableText(line, 20), "headxxxxxx...xxxxxxtail (100008 bytes)");
    // 東 is three bytes: never cut inside one.
    std::string cjk;
    for (int i = 0; i < 40; ++i)
        cjk += "\xE6\x9D\xB1";
    // Each half may take 5 bytes, which hold one whole three-byte character.
    EXPECT_EQ(PrintableText(cjk, 10), "\xE6\x9D\xB1...\xE6\x9D\xB1 (120 bytes)");
    EXPECT_EQ(Quoted(std::string(80, 'a')), "'" + std::string(80, 'a') + "'");
}

} // namespace
