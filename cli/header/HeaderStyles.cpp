/*
 * Holds the table of styles a colour's line can be written in, and looks one up by its --style
 * word. A style is plain data: patterns to fill, a language and, for lvgl, a function that refuses
 * the code options its value could not express.
 */
#include "header/HeaderStyles.h"

namespace {

// lv_color_hex takes 0xRRGGBB and converts it to the display's format itself.
std::string LvglOptionsError(const CodeOptions& o) {
    // This tail opens a parenthesis that the returns below close, some after adding to it, so a
    // new message has to close it too.
    const std::string why = " (lv_color_hex takes the colour as 0xRRGGBB";
    const std::string name(o.format->name);
    if (o.format->grey != 0)
        return "--style lvgl needs a colour format, not " + name + why + ")";
    if (o.format->alpha != 0)
        return "--style lvgl needs a format without alpha, not " + name + why + ", no alpha)";
    if (o.pixel.swap)
        return "--style lvgl does not go with --swap" + why +
               ", and LVGL swaps the bytes itself: LV_COLOR_16_SWAP, RGB565_SWAPPED)";
    if (o.pixel.bgr)
        return "--style lvgl does not go with --bgr" + why + ", and LVGL orders the channels)";
    if (o.decimal)
        return "--style lvgl does not go with --decimal" + why + ")";
    return "";
}

// The order counts: HeaderOptions starts from the first entry, so putting another style before
// define changes the default. The entries fill HeaderStyle by position, so a new field in the
// struct has to be filled here at the same place. A null optionsError means that the style has no
// check of its own.
const HeaderStyle kHeaderStyles[] = {
    {"define", &kCLanguage, "", "#define {name}  {value}", "", HeaderValue::Code, true, "", nullptr,
     "#define NAME  0xF800 (default: the window program's)"},
    {"const", &kCLanguage, "", "static const {type} {name} = {value};", "", HeaderValue::Code,
     false, "", nullptr, "static const uint16_t NAME = 0xF800; (C and C++)"},
    {"constexpr", &kCLanguage, "", "constexpr {type} {name} = {value};", "", HeaderValue::Code,
     false, "", nullptr, "constexpr uint16_t NAME = 0xF800; (C++)"},
    {"enum", &kCLanguage, "enum {", "    {name} = {value},", "};", HeaderValue::Code, false, "",
     nullptr,
     "enum { NAME = 0xF800, }; (in C a code must fit int:\nnot above 0x7FFF with avr-gcc, use "
     "const)"},
    {"rust", &kRustLanguage, "", "pub const {name}: {type} = {value};", "", HeaderValue::Code,
     false, "", nullptr, "pub const NAME: u16 = 0xF800;"},
    // LVGL keeps the top bits of each channel; the colour the display shows has the code's
    // fields as its top bits, so LVGL makes exactly this code from it.
    {"lvgl", &kCLanguage, "", "#define {name}  lv_color_hex({value})", "", HeaderValue::ShownColor,
     false,
     "Values: lv_color_hex() of the colour shown, whose top bits LVGL keeps: exactly the code.",
     LvglOptionsError,
     "#define NAME  lv_color_hex(0xF8FCF8): the colour\nwhose LVGL conversion is the code"},
};

} // namespace

Table<HeaderStyle> HeaderStyles() {
    return kHeaderStyles;
}

const HeaderStyle* FindHeaderStyle(std::string_view word) {
    return HeaderStyles().Find(&HeaderStyle::word, word);
}
