#pragma once

// What a person types and picks, drawn from the dice: colours, colour names, file names.

#include "Dice.h"
#include "TintoraSteps.h"

#include <string>

namespace random_use {

// A character from anywhere in Unicode that a person might put into a name: letters and signs
// of many scripts, CJK, private use, and characters beyond the BMP (two UTF-16 units). No
// controls, no lone surrogates, no noncharacters. File names leave out what Windows forbids in
// them and the private use area, where Wine keeps the Unix characters Windows forbids.
std::wstring AnyCharacter(Dice& dice, bool forFileName);

// A colour whose channels are often on the edges where a conversion goes wrong.
steps::Rgb RandomColor(Dice& dice);

// A hostile colour name: empty, blanks, printf sequences, letters of the code page and of all
// of Unicode, up to 400 characters.
std::wstring RandomName(Dice& dice);

// A name for a new file, numbered with number so no two are alike.
std::wstring NewFileName(Dice& dice, int number);

} // namespace random_use
