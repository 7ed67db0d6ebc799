#pragma once

#include "color/CodeOptions.h"
#include "color/TerminalSwatch.h"

#include <cstdio>
#include <string>
#include <vector>

// code: the code of each colour, one a line on standard output, after two swatches (the
// colour given, the colour the code shows as) when color says so. A colour that does not read
// is reported on err before anything is printed: status 1.
int RunCode(const std::vector<std::string>& colors, const CodeOptions& options, ColorWhen color,
            std::FILE* err);

// decode: the colour each code shows as and its fields, one a line on standard output, after a
// swatch of that colour when color says so. A code the format cannot hold is reported on err
// before anything is printed: status 1.
int RunDecode(const std::vector<std::string>& codes, const CodeOptions& options, ColorWhen color,
              std::FILE* err);
