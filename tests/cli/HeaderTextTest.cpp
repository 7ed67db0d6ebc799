// The header's text in each style, with and without guard and comment.
#include "HeaderText.h"

#include "HeaderLegend.h"

#include "ColorCode.h"
#include "HeaderFile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string TwoColors(HeaderStyle style, CommentForm comment, const std::string& guard) {
    HeaderText text(style, comment, guard);
    std::string out = text.Begin();
    out += text.Entry("RED", 0xF800, {255, 0, 0});
    out += text.Entry("NAVY", 0x000F, {0, 0, 128});
    return out + text.End();
}

TEST(HeaderText, EveryStyle) {
    const struct {
        HeaderStyle style;
        CommentForm comment;
        const char* guard;
        const char* text;
    } cases[] = {
        {HeaderStyle::Define, CommentForm::None, "", "#define RED  0xF800\n#define NAVY  0x000F\n"},
        {HeaderStyle::Define, CommentForm::Decimal, "G",
         "#ifndef G\n#define G\n\n#define RED  0xF800 /* 255, 0, 0 */\n#define NAVY  0x000F /* 0, "
         "0, 128 */\n\n"
         "#endif /* G */\n"},
        {HeaderStyle::Const, CommentForm::Hex, "",
         "#include <stdint.h>\n\nstatic const uint16_t RED = 0xF800; /* #FF0000 */\n"
         "static const uint16_t NAVY = 0x000F; /* #000080 */\n"},
        {HeaderStyle::Constexpr, CommentForm::None, "G",
         "#ifndef G\n#define G\n\n#include <cstdint>\n\nconstexpr std::uint16_t RED = 0xF800;\n"
         "constexpr std::uint16_t NAVY = 0x000F;\n\n#endif /* G */\n"},
        {HeaderStyle::Enum, CommentForm::Hex, "",
         "enum {\n    RED = 0xF800, /* #FF0000 */\n    NAVY = 0x000F, /* #000080 */\n};\n"},
        {HeaderStyle::Rust, CommentForm::None, "",
         "pub const RED: u16 = 0xF800;\npub const NAVY: u16 = 0x000F;\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TwoColors(c.style, c.comment, c.guard), c.text);
}

TEST(HeaderText, DefineLinesAreTheWindowProgramsLines) {
    HeaderText text(HeaderStyle::Define, CommentForm::None, "");
    for (unsigned color : {0x000000u, 0x0000FFu, 0x808080u, 0xFEFEFEu, 0x563412u}) {
        const Rgb888 c{color & 0xFF, (color >> 8) & 0xFF, color >> 16};
        const std::uint16_t code = ColorToCode(color);
        EXPECT_EQ(text.Entry("Name_1", code, c), std::string(FormatHeaderLine("Name_1", code)));
    }
}

TEST(HeaderText, AnEmptyPaletteMakesNoEmptyEnum) {
    for (HeaderStyle style : {HeaderStyle::Define, HeaderStyle::Enum, HeaderStyle::Rust}) {
        HeaderText text(style, CommentForm::None, "");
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
    for (HeaderStyle style : {HeaderStyle::Define, HeaderStyle::Const, HeaderStyle::Constexpr,
                              HeaderStyle::Enum, HeaderStyle::Rust, HeaderStyle::Lvgl}) {
        int words = 0;
        for (const HeaderStyleWord& w : kHeaderStyleWords)
            words += w.style == style;
        EXPECT_EQ(words, 1) << static_cast<int>(style);
    }
}

} // namespace
