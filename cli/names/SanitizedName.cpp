#include "names/SanitizedName.h"

#include "text/Utf8.h"

#include <cstdio>

namespace {

// U+00C0 to U+017F, one entry a code point; "" for the two signs among them (× and ÷).
const char* const kLatin[] = {
    // U+00C0: À Á Â Ã Ä Å Æ Ç È É Ê Ë Ì Í Î Ï Ð Ñ Ò Ó Ô Õ Ö × Ø Ù Ú Û Ü Ý Þ ß
    "A",
    "A",
    "A",
    "A",
    "AE",
    "A",
    "AE",
    "C",
    "E",
    "E",
    "E",
    "E",
    "I",
    "I",
    "I",
    "I",
    "D",
    "N",
    "O",
    "O",
    "O",
    "O",
    "OE",
    "",
    "OE",
    "U",
    "U",
    "U",
    "UE",
    "Y",
    "TH",
    "SS",
    // U+00E0: the same in lower case, ÷ and ÿ
    "A",
    "A",
    "A",
    "A",
    "AE",
    "A",
    "AE",
    "C",
    "E",
    "E",
    "E",
    "E",
    "I",
    "I",
    "I",
    "I",
    "D",
    "N",
    "O",
    "O",
    "O",
    "O",
    "OE",
    "",
    "OE",
    "U",
    "U",
    "U",
    "UE",
    "Y",
    "TH",
    "Y",
    // U+0100: Ā ā Ă ă Ą ą Ć ć Ĉ ĉ Ċ ċ Č č Ď ď Đ đ Ē ē Ĕ ĕ Ė ė Ę ę Ě ě Ĝ ĝ Ğ ğ
    "A",
    "A",
    "A",
    "A",
    "A",
    "A",
    "C",
    "C",
    "C",
    "C",
    "C",
    "C",
    "C",
    "C",
    "D",
    "D",
    "D",
    "D",
    "E",
    "E",
    "E",
    "E",
    "E",
    "E",
    "E",
    "E",
    "E",
    "E",
    "G",
    "G",
    "G",
    "G",
    // U+0120: Ġ ġ Ģ ģ Ĥ ĥ Ħ ħ Ĩ ĩ Ī ī Ĭ ĭ Į į İ ı Ĳ ĳ Ĵ ĵ Ķ ķ ĸ Ĺ ĺ Ļ ļ Ľ ľ Ŀ
    "G",
    "G",
    "G",
    "G",
    "H",
    "H",
    "H",
    "H",
    "I",
    "I",
    "I",
    "I",
    "I",
    "I",
    "I",
    "I",
    "I",
    "I",
    "IJ",
    "IJ",
    "J",
    "J",
    "K",
    "K",
    "K",
    "L",
    "L",
    "L",
    "L",
    "L",
    "L",
    "L",
    // U+0140: ŀ Ł ł Ń ń Ņ ņ Ň ň ŉ Ŋ ŋ Ō ō Ŏ ŏ Ő ő Œ œ Ŕ ŕ Ŗ ŗ Ř ř Ś ś Ŝ ŝ Ş ş
    "L",
    "L",
    "L",
    "N",
    "N",
    "N",
    "N",
    "N",
    "N",
    "N",
    "NG",
    "NG",
    "O",
    "O",
    "O",
    "O",
    "O",
    "O",
    "OE",
    "OE",
    "R",
    "R",
    "R",
    "R",
    "R",
    "R",
    "S",
    "S",
    "S",
    "S",
    "S",
    "S",
    // U+0160: Š š Ţ ţ Ť ť Ŧ ŧ Ũ ũ Ū ū Ŭ ŭ Ů ů Ű ű Ų ų Ŵ ŵ Ŷ ŷ Ÿ Ź ź Ż ż Ž ž ſ
    "S",
    "S",
    "T",
    "T",
    "T",
    "T",
    "T",
    "T",
    "U",
    "U",
    "U",
    "U",
    "U",
    "U",
    "U",
    "U",
    "U",
    "U",
    "U",
    "U",
    "W",
    "W",
    "Y",
    "Y",
    "Y",
    "Z",
    "Z",
    "Z",
    "Z",
    "Z",
    "Z",
    "S",
};
static_assert(sizeof kLatin / sizeof kLatin[0] == 0x180 - 0xC0, "one entry a code point");

// Latin letters outside the table that Romanian and Vietnamese names use.
const char* LatinBeyondTable(char32_t c) {
    switch (c) {
    case 0x1A0:
    case 0x1A1:
        return "O"; // Ơ ơ
    case 0x1AF:
    case 0x1B0:
        return "U"; // Ư ư
    case 0x218:
    case 0x219:
        return "S"; // Ș ș
    case 0x21A:
    case 0x21B:
        return "T"; // Ț ț
    default:
        return nullptr;
    }
}

bool IsCombiningMark(char32_t c) {
    return c >= 0x300 && c <= 0x36F;
}

// Spaces, signs and punctuation that separate words, like ASCII punctuation.
bool IsSeparator(char32_t c) {
    return (c >= 0xA0 && c <= 0xBF) || c == 0xD7 || c == 0xF7 || (c >= 0x2000 && c <= 0x206F) ||
           c == 0x3000 || (c >= 0x3001 && c <= 0x3003);
}

class NameBuilder {
public:
    void Separator() { m_pendingSeparator = !m_text.empty(); }
    void Letters(const std::string& letters) {
        if (m_pendingSeparator || m_afterCode)
            m_text += '_';
        m_pendingSeparator = m_afterCode = false;
        m_text += letters;
    }
    // A code such as U6771 stands apart from the letters around it.
    void Code(char kind, int digits, unsigned long value) {
        char text[16];
        std::snprintf(text, sizeof text, "%c%.*lX", kind, digits, value);
        Separator();
        Letters(text);
        m_afterCode = true;
    }
    std::string Finish() {
        // A separator at the end stays, as it did before names were made per character.
        if (m_pendingSeparator)
            m_text += '_';
        return m_text;
    }

private:
    std::string m_text;
    bool m_pendingSeparator = false;
    bool m_afterCode = false;
};

} // namespace

std::string SanitizedName(std::string_view name) {
    NameBuilder built;
    std::size_t pos = 0;
    while (pos < name.size()) {
        const std::size_t start = pos;
        const char32_t c = DecodeUtf8(name, pos);
        if (c == kNotUtf8) {
            // Keeps Latin-1 "Gr\xFCn" apart from "Gr\xFDn".
            built.Code('X', 2, static_cast<unsigned char>(name[start]));
        } else if (c < 0x80) {
            const char a = static_cast<char>(c);
            if (a >= 'a' && a <= 'z')
                built.Letters(std::string(1, static_cast<char>(a - 'a' + 'A')));
            else if ((a >= 'A' && a <= 'Z') || (a >= '0' && a <= '9'))
                built.Letters(std::string(1, a));
            else
                built.Separator();
        } else if (c >= 0xC0 && c < 0x180) {
            const char* latin = kLatin[c - 0xC0];
            if (*latin)
                built.Letters(latin);
            else
                built.Separator();
        } else if (const char* beyond = LatinBeyondTable(c)) {
            built.Letters(beyond);
        } else if (IsCombiningMark(c)) {
            // e + U+0301 reads as é: the accent is dropped as é's is.
        } else if (IsSeparator(c)) {
            built.Separator();
        } else {
            built.Code('U', 4, c);
        }
    }
    return built.Finish();
}
