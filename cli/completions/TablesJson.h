#pragma once

#include <string>

// tintora-cli's tables as JSON, for the checks of the docs and the completions: the usage
// lines, the commands, the options, the pixel formats, the header styles and the palette forms,
// each in the order --help gives them.
std::string TablesJson();
