/*
 * Turns dice rolls into colours, colour names and file names. RandomName and NewFileName first
 * roll for a kind of name, then fill it, taking characters from AnyCharacter, which asks the
 * Repertoire about combining marks. All of them draw from the caller's Dice, so adding, dropping
 * or reordering a roll changes everything drawn after it. A refused character also costs rolls, so
 * the same seed can give different names where marks are left out.
 */
#include "RandomInput.h"

#include <windows.h>

#include <cwchar>
#include <vector>

namespace random_use {

using steps::Rgb;

// A character is also taken when its type cannot be read; only a known nonspacing or vowel mark is
// refused and counted.
bool Repertoire::Takes(wchar_t c) {
    WORD type = 0;
    if (m_combiningMarks || !::GetStringTypeW(CT_CTYPE3, &c, 1, &type) ||
        !(type & (C3_NONSPACING | C3_VOWELMARK)))
        return true;
    ++m_marksLeftOut;
    return false;
}

// The block is rolled first, then the character in it, so a small script comes up as often as the
// thousands of CJK characters. The blocks skip 0xD800 to 0xDFFF, so no lone surrogate can be
// drawn.
std::wstring AnyCharacter(Dice& dice, bool forFileName, Repertoire& repertoire) {
    static const struct {
        uint32_t first, last;
    } blocks[] = {
        {0x00A0, 0x024F}, {0x0370, 0x03FF},   {0x0400, 0x04FF},   {0x0590, 0x06FF},
        {0x0900, 0x097F}, {0x0E00, 0x0E7F},   {0x1E00, 0x1EFF},   {0x2000, 0x2BFF},
        {0x3000, 0x30FF}, {0x4E00, 0x9FFF},   {0xAC00, 0xD7A3},   {0xE000, 0xF8FF},
        {0xFB00, 0xFFFD}, {0x10000, 0x1FAFF}, {0x20000, 0x2FA1F}, {0x30000, 0x10FFFD},
    };
    for (;;) {
        const auto& block = blocks[dice.Below(sizeof blocks / sizeof blocks[0])];
        const uint32_t c =
            block.first + static_cast<uint32_t>(dice.Below(block.last - block.first + 1));
        // The mask catches the last two code points of every plane, such as 0x1FFFE and 0x1FFFF.
        const bool nonCharacter = (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE;
        const bool forbiddenInFiles = c < 0x20 || wcschr(L"<>:\"/\\|?*", static_cast<wchar_t>(c)) ||
                                      (c >= 0xE000 && c <= 0xF8FF);
        if (nonCharacter || (forFileName && forbiddenInFiles))
            continue;
        // Asked last, so the count of marks left out holds only characters that passed the other
        // tests.
        if (c < 0x10000 && !repertoire.Takes(static_cast<wchar_t>(c)))
            continue;
        if (c < 0x10000)
            return std::wstring(1, static_cast<wchar_t>(c));
        // Splits the offset into two halves of ten bits: 0x1F600 gives 0xF600, then the pair
        // 0xD83D 0xDE00.
        const uint32_t v = c - 0x10000;
        return {static_cast<wchar_t>(0xD800 + (v >> 10)),
                static_cast<wchar_t>(0xDC00 + (v & 0x3FF))};
    }
}

Rgb RandomColor(Dice& dice) {
    // Scaled down to five bits, 8 and 9 become 0 and 1, and 246 and 247 become 29 and 30; in six
    // bits 84 and 85 become 20 and 21.
    auto channel = [&] {
        // Ends and level edges are where a conversion goes wrong.
        if (dice.Percent(30))
            return dice.Pick({0, 1, 8, 9, 84, 85, 127, 128, 246, 247, 254, 255});
        return dice.Below(256);
    };
    // Braces fix the order of the three rolls from left to right; arguments in parentheses could
    // be evaluated in any order.
    return {channel(), channel(), channel()};
}

std::wstring RandomName(Dice& dice, Repertoire& repertoire) {
    static const std::wstring printable = [] {
        std::wstring s;
        for (wchar_t c = 0x20; c < 0x7F; ++c)
            s += c;
        return s;
    }();
    static const std::wstring european = L"\u00e4\u00f6\u00fc\u00c4\u00d6\u00dc\u00df\u20ac"
                                         L"\u201e\u201c\u201d\u2018\u2019\u2026\u2013\u2014"
                                         L"\u2022\u2122\u00a9\u00ae\u00b0\u00b1\u00b5\u00a7"
                                         L"\u00e9\u00e8\u00e7\u00f1\u00ff\u0160\u0161\u017d"
                                         L"\u0152\u0153\u00bf\u00a1\u00ab\u00bb\u00a0";
    static const std::vector<std::wstring> formats = {
        L"%",      L"%s",  L"%n",      L"%s%n",   L"100%",
        L"%d%x%p", L"%%",  L"%.4X",    L"%-999s", L"%s%s%s%s%s%s%s%s%s%s",
        L"%ls",    L"%*d", L"%1$s",    L"{0}",    L"\\n",
        L"\"",     L"'",   L"#define", L"0x"};
    // Here n counts picks, not characters: one pick may add a surrogate pair or a whole format
    // string.
    auto randomChars = [&](size_t n) {
        std::wstring s;
        for (size_t i = 0; i < n; ++i) {
            const int kind = dice.Below(10);
            if (kind < 5)
                s += printable[dice.Below(printable.size())];
            else if (kind < 7)
                s += european[dice.Below(european.size())];
            else if (kind < 9)
                s += AnyCharacter(dice, false, repertoire);
            else
                s += formats[dice.Below(formats.size())];
        }
        return s;
    };
    switch (dice.Below(10)) {
    case 0:
        return L"";
    case 1:
        return std::wstring(1 + dice.Below(5), L' ') + randomChars(1 + dice.Below(4)) +
               std::wstring(dice.Below(4), L' ');
    case 2:
        return std::wstring(1 + dice.Below(8), L' ');
    case 3:
        return formats[dice.Below(formats.size())] + formats[dice.Below(formats.size())];
    case 4: {
        // 100 to 399 picks can grow past 400 units, hence the cut below.
        std::wstring s = randomChars(100 + dice.Below(300));
        return s.substr(0, 400);
    }
    default:
        return randomChars(1 + dice.Below(24));
    }
}

// The number is part of every form, so names stay distinct only while the caller never passes the
// same one twice.
std::wstring NewFileName(Dice& dice, int number, Repertoire& repertoire) {
    const std::wstring n = std::to_wstring(number);
    switch (dice.Below(8)) {
    case 0:
        return L"palette" + n; // no extension: none may be added
    case 1:
        return L"my colours " + n + L".h";
    case 6:
        return L"100% %1 %s %n " + n + L".h"; // the error box puts the name in for %1
    case 2:
        return L"Farb\u00e4nderung " + n + L".h";
    case 3:
        return L"c" + n + L".txt";
    case 4: {
        std::wstring name;
        // The length, 1 to 12 characters, is rolled once, before the loop runs.
        for (int i = 1 + dice.Below(12); i > 0; --i)
            name += AnyCharacter(dice, true, repertoire);
        return name + L" " + n + L".h";
    }
    default:
        return L"colors" + n + L".h";
    }
}

} // namespace random_use
