/*
 * Pins down what XmlText returns: markup characters become entities, bytes that XML cannot carry
 * become visible backslash escapes, valid UTF-8 passes through, and overlong text loses its
 * middle.
 */
#include "text/XmlText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(XmlText, MarkupAsEntitiesAndWhatXmlCannotHoldAsEscapes) {
    const struct {
        // A std::string, not a pointer, so that the nul case can carry its fourth byte, the zero
        // itself.
        std::string text;
        const char* xml;
    } cases[] = {
        {"dark red", "dark red"},
        {"<b>&amp;", "&lt;b&gt;&amp;amp;"},
        {"\"quoted\" 'single'", "&quot;quoted&quot; &apos;single&apos;"},
        {"esc\x1B[31m", "esc\\x1B[31m"},
        {std::string("nul\0", 4), "nul\\x00"},
        {"tab\tend", "tab\\tend"},
        {"Gr\xFCn", "Gr\\xFCn"},                                              // not UTF-8
        {"non\xEF\xBF\xBE\xEF\xBF\xBF", "non\\xEF\\xBF\\xBE\\xEF\\xBF\\xBF"}, // U+FFFE, U+FFFF
        {"Gr\xC3\xBCn \xE6\x9D\xB1", "Gr\xC3\xBCn \xE6\x9D\xB1"},
        {"\xEF\xBF\xBD", "\xEF\xBF\xBD"}, // U+FFFD is a character like any other
    };
    for (const auto& c : cases)
        EXPECT_EQ(XmlText(c.text, 80), c.xml) << c.xml;
}

TEST(XmlText, LongTextCutBeforeEscapingSoNoEntityIsCut) {
    // With a limit of 10, the first five and last five input bytes stay; the limit counts bytes
    // before escaping, so the result is longer.
    const std::string text = std::string(50, '&') + std::string(50, '<');
    EXPECT_EQ(XmlText(text, 10), "&amp;&amp;&amp;&amp;&amp;...&lt;&lt;&lt;&lt;&lt; (100 bytes)");
}

} // namespace
