// The header's text in each style, with and without guard and comment.
#include "header/HeaderText.h"

#include "header/HeaderLegend.h"
#include "names/CommentSafe.h"

#include "ColorCode.h"
#include "HeaderFile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const HeaderStyle& Style(const char* word) {
    const HeaderStyle* style = FindHeaderStyle(word);
    EXPECT_NE(style, nullptr) << word;
    return style ? *style : HeaderStyles()[0];
}

std::string TwoColors(const char* style, CommentForm comment, const std::string& guard) {
    HeaderText text(Style(style), comment, guard);
    std::string out = text.Begin();
    out += text.Entry("RED", 0xF800, {255, 0, 0});
    out += text.Entry("NAVY", 0x000F, {0, 0, 128});
    return out + text.End();
}

TEST(HeaderText, EveryStyle) {
    const struct {
        const char* style;
        CommentForm comment;
        const char* guard;
        const char* text;
    } cases[] = {
        {"define", CommentForm::None, "", "#define RED  0xF800\n#define NAVY  0x000F\n"},
        {"define", CommentForm::Rgb, "G",
         "#ifndef G\n#define G\n\n#define RED  0xF800 /* 255, 0, 0 */\n#define NAVY  0x000F /* 0, "
         "0, 128 */\n\n"
         "#endif /* G */\n"},
        {"const", CommentForm::Hex, "",
         "#include <stdint.h>\n\nstatic const uint16_t RED = 0xF800; /* #FF0000 */\n"
         "static const uint16_t NAVY = 0x000F; /* #000080 */\n"},
        // <stdint.h> and uint16_t: C++ everywhere, avr-g++ (no C++ library) included.
        {"constexpr", CommentForm::None, "G",
         "#ifndef G\n#define G\n\n#include <stdint.h>\n\nconstexpr uint16_t RED = 0xF800;\n"
         "constexpr uint16_t NAVY = 0x000F;\n\n#endif /* G */\n"},
        {"enum", CommentForm::Hex, "",
         "enum {\n    RED = 0xF800, /* #FF0000 */\n    NAVY = 0x000F, /* #000080 */\n};\n"},
        {"rust", CommentForm::None, "",
         "pub const RED: u16 = 0xF800;\npub const NAVY: u16 = 0x000F;\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TwoColors(c.style, c.comment, c.guard), c.text);
}

TEST(HeaderText, DefineLinesAreTheWindowProgramsLines) {
    HeaderText text(Style("define"), CommentForm::None, "");
    for (unsigned color : {0x000000u, 0x0000FFu, 0x808080u, 0xFEFEFEu, 0x563412u}) {
        const Rgb888 c{color & 0xFF, (color >> 8) & 0xFF, color >> 16};
        const std::uint16_t code = ColorToCode(color);
        EXPECT_EQ(text.Entry("Name_1", code, c), std::string(FormatHeaderLine("Name_1", code)));
    }
}

TEST(HeaderText, AnEmptyPaletteMakesNoEmptyEnum) {
    for (const char* style : {"define", "enum", "rust"}) {
        HeaderText text(Style(style), CommentForm::None, "");
        EXPECT_EQ(text.Begin() + text.End(), "");
    }
}

// Outside text in a comment: nothing that ends or opens one, no control byte.
TEST(HeaderText, CommentSafeText) {
    EXPECT_EQ(CommentSafe("a*/b/*c"), "a* /b/ *c");
    EXPECT_EQ(CommentSafe("*/*/"), "* / * /");
    EXPECT_EQ(CommentSafe("x\n#error\x1B"), "x\\n#error\\x1B");
    EXPECT_EQ(CommentSafe("Grün.gpl"), "Grün.gpl");
}

// --style, --help and the completion read the styles from one table: each style once.
TEST(HeaderText, EveryStyleHasOneWord) {
    for (const char* word : {"define", "const", "constexpr", "enum", "rust", "lvgl"}) {
        int rows = 0;
        for (const HeaderStyle& s : HeaderStyles())
            rows += s.word == word;
        EXPECT_EQ(rows, 1) << word;
    }
}

// --help shows each style by the line it writes: what it shows is what it writes.
TEST(HeaderText, EachStylesHelpStartsWithTheLineItWrites) {
    for (const HeaderStyle& s : HeaderStyles()) {
        if (s.value != HeaderValue::Code)
            continue; // lvgl shows a colour, not the code
        HeaderText text(s, CommentForm::None, "");
        std::string written = text.Entry("NAME", 0xF800, {255, 0, 0}) + text.End();
        // One line: "enum {\n    NAME = 0xF800,\n};\n" as "enum { NAME = 0xF800, };".
        std::string line;
        for (std::size_t i = 0; i < written.size(); ++i) {
            if (written[i] == '\n') {
                while (i + 1 < written.size() && written[i + 1] == ' ')
                    ++i;
                if (i + 1 < written.size())
                    line += ' ';
            } else {
                line += written[i];
            }
        }
        EXPECT_EQ(std::string(s.help).substr(0, line.size()), line) << s.word;
    }
}

} // namespace
