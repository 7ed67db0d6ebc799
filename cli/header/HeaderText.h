#pragma once

#include "color/CodeOptions.h"
#include "header/HeaderStyles.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The colour as given, in a comment after each value (--comment).
enum class CommentForm {
    None,
    Rgb, // /* 255, 128, 0 */
    Hex, // /* #FF8000 */
};

// The forms by the words of --comment=WORD.
inline constexpr struct {
    std::string_view word;
    CommentForm form;
} kCommentWords[] = {{"rgb", CommentForm::Rgb}, {"hex", CommentForm::Hex}};

// The header's text piece by piece, every line ended by a single LF; the caller streams the
// pieces out as they come.
class HeaderText {
public:
    // guard empty: none; legend: lines of plain text for the opening comment, none if empty.
    HeaderText(const HeaderStyle& style, CommentForm comment, std::string guard,
               const CodeOptions& code = {}, std::vector<std::string> legend = {})
        : m_style(style), m_comment(comment), m_guard(std::move(guard)), m_code(code),
          m_legend(std::move(legend)) {}

    std::string Begin() const;
    std::string Entry(const std::string& name, std::uint32_t code, Rgb888 color);
    std::string End() const;

private:
    // What the style declares for the code: the code itself, or the colour it shows as.
    std::string Value(std::uint32_t code) const;

    const HeaderStyle& m_style;
    CommentForm m_comment;
    std::string m_guard;
    CodeOptions m_code;
    std::vector<std::string> m_legend;
    bool m_opened = false; // the style's open line, written at the first colour
};
