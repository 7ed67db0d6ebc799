#pragma once

#include "color/TerminalSwatch.h"

#include <string>

// The listing of the panels: a line with each panel's name and what it is, then an indented
// line an ink: its name, nominal colour, measured colour ("none" where no measurement is
// published) and code, after swatches of the nominal and the shown colour when swatches is
// true.
std::string PanelsText(bool swatches);

// panels: the listing on standard output; swatches when color says so. Status 0.
int RunPanels(ColorWhen color);
