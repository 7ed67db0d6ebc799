#include "fontforms/FontForms.h"

#include "fontforms/GfxFont.h"
#include "fontforms/LvglBinFont.h"
#include "fontforms/LvglFont.h"
#include "fontforms/PlainFont.h"
#include "fontforms/VlwFont.h"

namespace {

const FontForm kFontForms[] = {
    {"lvgl", &kCLanguage, 0, true, false, CheckLvglFont, WriteLvglFont, LvglLine,
     "LVGL 9's lv_font_t in C: bitmaps, glyphs, character maps, kerning", true},
    {"lvgl-bin", nullptr, 0, true, false, CheckLvglBinFont, WriteLvglBinFont, LvglLine,
     "LVGL's binary font file (lv_binfont_create; LVGL 8: lv_font_load)", true},
    {"gfx", &kCLanguage, 1, false, true, CheckGfxFont, WriteGfxFont, GfxLine,
     "Adafruit GFX's GFXfont: 1 bit, every code from first to last"},
    {"vlw", nullptr, 8, false, false, CheckVlwFont, WriteVlwFont, VlwLine,
     "TFT_eSPI's smooth font (.vlw): 8-bit coverage, big-endian"},
    {"c", &kCLanguage, 0, true, false, CheckPlainFont, WriteCFont, PlainLine,
     "C: arrays of bitmaps, glyph metrics, kerning pairs"},
    {"cpp", &kCLanguage, 0, true, false, CheckPlainFont, WriteCppFont, PlainLine,
     "C++: the same as constexpr arrays"},
    {"rust", &kRustLanguage, 0, true, false, CheckPlainFont, WriteRustFont, PlainLine,
     "Rust: the same as pub static arrays"},
};

} // namespace

Table<FontForm> FontForms() {
    return kFontForms;
}

const FontForm* FindFontForm(std::string_view word) {
    return FontForms().Find(&FontForm::word, word);
}

void AppendHexLines(const std::vector<std::uint8_t>& bytes, std::string& out) {
    static const char kDigits[] = "0123456789abcdef";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        out += i % 16 == 0 ? "    " : " ";
        out += "0x";
        out += kDigits[bytes[i] >> 4];
        out += kDigits[bytes[i] & 15];
        out += ',';
        if (i % 16 == 15 || i + 1 == bytes.size())
            out += '\n';
    }
}
