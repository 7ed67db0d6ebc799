#include "header/HeaderStyles.h"

namespace {

constexpr HeaderLanguage kC = {"C",
                               {"uint8_t", "uint16_t", "uint32_t"},
                               "#include <stdint.h>",
                               "/*\n",
                               " * ",
                               " */\n\n",
                               " /* ",
                               " */",
                               true,
                               ""};

constexpr HeaderLanguage kRust = {
    "Rust",
    {"u8", "u16", "u32"},
    "",
    "",
    "// ",
    "\n",
    " /* ",
    " */",
    false,
    // Palette names keep their case; rustc would warn about every lower-case one.
    "#[allow(non_upper_case_globals)]"};

// lv_color_hex takes 0xRRGGBB and converts it to the display's format itself.
std::string LvglOptionsError(const CodeOptions& o) {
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

const HeaderStyle kHeaderStyles[] = {
    {"define", &kC, "", "#define {name}  {value}", "", HeaderValue::Code, true, "", nullptr,
     "#define NAME  0xF800 (default: the window program's)"},
    {"const", &kC, "", "static const {type} {name} = {value};", "", HeaderValue::Code, false, "",
     nullptr, "static const uint16_t NAME = 0xF800; (C and C++)"},
    {"constexpr", &kC, "", "constexpr {type} {name} = {value};", "", HeaderValue::Code, false, "",
     nullptr, "constexpr uint16_t NAME = 0xF800; (C++)"},
    {"enum", &kC, "enum {", "    {name} = {value},", "};", HeaderValue::Code, false, "", nullptr,
     "enum { NAME = 0xF800, }; (in C a code must fit int:\nnot above 0x7FFF with avr-gcc, use "
     "const)"},
    {"rust", &kRust, "", "pub const {name}: {type} = {value};", "", HeaderValue::Code, false, "",
     nullptr, "pub const NAME: u16 = 0xF800;"},
    // LVGL keeps the top bits of each channel; the colour the display shows has the code's
    // fields as its top bits, so LVGL makes exactly this code from it.
    {"lvgl", &kC, "", "#define {name}  lv_color_hex({value})", "", HeaderValue::ShownColor, false,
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
