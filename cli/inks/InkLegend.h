#pragma once

#include "inks/NearestInk.h"
#include "inks/PanelProfiles.h"

#include <string>
#include <vector>

// What a file's comment says of a panel: its inks and the codes its driver takes for them,
// how each colour found its ink (the match, measured or nominal colours, the rule for ties),
// and, for two planes with arrays true, which array holds which bit.
std::vector<std::string> InkLegend(const PanelProfile& panel, InkMatch match, bool measured,
                                   bool arrays);

// The name of the array of a two-plane panel's colour plane after the picture's: NAME_RED.
std::string ColorPlaneName(const PanelProfile& panel, const std::string& name);
