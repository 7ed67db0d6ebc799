#pragma once

#include "fontforms/BitmapFont.h"
#include "fontforms/DisplayLine.h"
#include "fontforms/LvglKerning.h"
#include "names/Languages.h"
#include "tables/Table.h"

#include <string>
#include <string_view>
#include <vector>

// What a form's text is made of beside the font.
struct FontTextParts {
    std::string name;                             // the font's C name
    bool progmem;                                 // --progmem: the arrays in flash on AVR
    std::vector<std::string> legend;              // lines of the opening comment, safe in a comment
    KerningLayout kerning = KerningLayout::Pairs; // how a form with kerning classes writes it
};

// A form `font` writes (--as), one row each. Code branches on a row's fields, never on its word.
struct FontForm {
    std::string_view word;    // --as WORD
    const Language* language; // of the text written; null: bytes, without a legend
    unsigned onlyBpp;         // the one depth the form takes; 0: 1, 2, 4 or 8
    bool keepsKerning;        // the form has a place for kerning pairs
    bool everyCode;           // a glyph for every code from the first to the last
    bool progmem;             // --progmem goes with it: its arrays in flash on AVR
    // The first field of the font that the form cannot hold, as a message that names the glyph
    // and the field; empty when it fits.
    std::string (*check)(const BitmapFont& font);
    std::string (*write)(const BitmapFont& font, const FontTextParts& parts);
    // What the display library draws for a line of the text from the form's data: the stored
    // bits, advances and kerning as the library reads and rounds them, and what it draws for a
    // character the font lacks. The preview of a font draws it.
    DisplayLine (*line)(const BitmapFont& font, std::u32string_view text);
    std::string_view help;       // for --help
    bool kerningClasses = false; // writes its kerning as pairs or classes (--kerning)
};

// The forms in the order --help lists them; the first is the default.
Table<FontForm> FontForms();

// The form of a word, null when there is none.
const FontForm* FindFontForm(std::string_view word);

// The words of the forms that take --progmem, "c or cpp", for a message.
std::string FontProgmemWords();

// Bytes as "0x12, " sixteen to a line, each line indented four spaces.
void AppendHexLines(const std::vector<std::uint8_t>& bytes, std::string& out);
