#pragma once

#include <string>
#include <vector>

// The usage of each command, then of the options that stand in place of one, a line each and
// unwrapped: "tintora-cli code [--format F] ... COLOUR...", "tintora-cli --help | --version".
// Made from the tables of commands and options; the manual's synopsis must say the same.
std::vector<std::string> UsageLines();

// The --help text, made from the tables of commands, options, palette forms, pixel formats and
// header styles.
std::string UsageText();
