#pragma once

// What a person types and picks, drawn from the dice: colours, colour names, file names.

#include "Dice.h"
#include "TintoraSteps.h"

#include <string>

namespace random_use {

// The characters this system can show in a name. Where it cannot shape a text whose script run
// begins with a combining mark (64-bit Wine 8 faults on one: MarkShapingProbe.cpp), such marks
// are drawn again and counted, so the run can say what it left out.
class Repertoire {
public:
    explicit Repertoire(bool combiningMarks) : m_combiningMarks(combiningMarks) {}

    // False, and counted, for a combining mark where marks are left out.
    bool Takes(wchar_t c);
    bool CombiningMarks() const { return m_combiningMarks; }
    int MarksLeftOut() const { return m_marksLeftOut; }

private:
    bool m_combiningMarks;
    int m_marksLeftOut = 0;
};

// A character from anywhere in Unicode that a person might put into a name: letters and signs
// of many scripts, CJK, private use, and characters beyond the BMP (two UTF-16 units). No
// controls, no lone surrogates, no noncharacters. File names leave out what Windows forbids in
// them and the private use area, where Wine keeps the Unix characters Windows forbids.
std::wstring AnyCharacter(Dice& dice, bool forFileName, Repertoire& repertoire);

// A colour whose channels are often on the edges where a conversion goes wrong.
steps::Rgb RandomColor(Dice& dice);

// A hostile colour name: empty, blanks, printf sequences, letters of the code page and of all
// of Unicode, up to 400 characters.
std::wstring RandomName(Dice& dice, Repertoire& repertoire);

// A name for a new file, numbered with number so no two are alike.
std::wstring NewFileName(Dice& dice, int number, Repertoire& repertoire);

} // namespace random_use
