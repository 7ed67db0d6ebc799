#pragma once

#include "palette/PaletteEntry.h"
#include "tables/Table.h"

#include <memory>
#include <string>
#include <string_view>

// How the lines of one palette form read, for one palette: an object per palette, since some
// forms have a header that says what follows.
class PaletteFormLines {
public:
    enum class Line { Color, NoColor, Bad };

    virtual ~PaletteFormLines() = default;
    // A line that is not blank, trimmed: a colour (name, colour, alpha, whether the form names
    // colours by position, into entry), a line without one (a comment, a header line), or a
    // bad line, with error saying what is wrong (no location).
    virtual Line Read(std::string_view line, PaletteEntry& entry, std::string& error) = 0;
    // After the last line: what the form says is missing, as an error; empty when nothing is.
    virtual std::string Finish() const { return ""; }
    // The palette's own title, once read; empty when it has none.
    virtual std::string Title() const { return ""; }
};

struct PaletteForm {
    std::string_view name;                            // for --help and the manual
    bool (*recognises)(std::string_view firstLine);   // the first line that is not blank
    bool signatureLine;                               // that line names the form: no colour
    std::unique_ptr<PaletteFormLines> (*makeLines)(); // for each palette of the form
};

// The palette forms, in the order --help lists them and the reader tries them on the first
// line that is not blank: the first that recognises it reads the palette, and the last takes
// any line.
Table<PaletteForm> PaletteForms();
