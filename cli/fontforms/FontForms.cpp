/*
 * Holds the table of font forms and the lookups over it, so that a caller picks a row by its word
 * and then works through the row's check, write and line functions. Forms that differ only in the
 * text they write share a check and a line function. AppendHexLines is the byte formatter for
 * writers that put arrays in text.
 */
#include "fontforms/FontForms.h"

#include "fontforms/GfxFont.h"
#include "fontforms/LvglBinFont.h"
#include "fontforms/LvglFont.h"
#include "fontforms/PlainFont.h"
#include "fontforms/U8g2Font.h"
#include "fontforms/VlwFont.h"

namespace {

// The fields are set by position: the three bools in a row are keepsKerning, everyCode and
// progmem, and a swapped pair would still compile. Rows that stop at the help text leave
// kerningClasses false.
const FontForm kFontForms[] = {
    {"lvgl", &kCLanguage, 0, true, false, false, CheckLvglFont, WriteLvglFont, LvglLine,
     "LVGL 9's lv_font_t in C: bitmaps, glyphs, character maps, kerning", true},
    {"lvgl-bin", nullptr, 0, true, false, false, CheckLvglBinFont, WriteLvglBinFont, LvglLine,
     "LVGL's binary font file (lv_binfont_create; LVGL 8: lv_font_load)", true},
    {"gfx", &kCLanguage, 1, false, true, false, CheckGfxFont, WriteGfxFont, GfxLine,
     "Adafruit GFX's GFXfont: 1 bit, every code from first to last"},
    {"u8g2", &kCLanguage, 1, false, false, false, CheckU8g2Font, WriteU8g2Font, U8g2Line,
     "u8g2's font format: 1 bit, run-length glyphs, codes to U+FFFF"},
    {"vlw", nullptr, 8, false, false, false, CheckVlwFont, WriteVlwFont, VlwLine,
     "TFT_eSPI's smooth font (.vlw): 8-bit coverage, big-endian"},
    {"c", &kCLanguage, 0, true, false, true, CheckPlainFont, WriteCFont, PlainLine,
     "C: arrays of bitmaps, glyph metrics, kerning pairs"},
    {"cpp", &kCLanguage, 0, true, false, true, CheckPlainFont, WriteCppFont, PlainLine,
     "C++: the same as constexpr arrays"},
    {"rust", &kRustLanguage, 0, true, false, false, CheckPlainFont, WriteRustFont, PlainLine,
     "Rust: the same as pub static arrays"},
};

} // namespace

Table<FontForm> FontForms() {
    return kFontForms;
}

const FontForm* FindFontForm(std::string_view word) {
    return FontForms().Find(&FontForm::word, word);
}

std::string FontProgmemWords() {
    std::string words;
    for (const FontForm& form : FontForms())
        if (form.progmem)
            words += (words.empty() ? "" : " or ") + std::string(form.word);
    return words;
}

void AppendHexLines(const std::vector<std::uint8_t>& bytes, std::string& out) {
    static const char kDigits[] = "0123456789abcdef";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        out += i % 16 == 0 ? "    " : " ";
        out += "0x";
        out += kDigits[bytes[i] >> 4];
        out += kDigits[bytes[i] & 15];
        out += ',';
        // A line ends after its sixteenth byte or the last one: 18 bytes make lines of 16 and 2,
        // and 16 make one line with no blank after it. No bytes write nothing.
        if (i % 16 == 15 || i + 1 == bytes.size())
            out += '\n';
    }
}
