#pragma once

#include "files/CommandOutput.h"
#include "palette/PaletteEntry.h"

#include <cstdio>
#include <functional>
#include <string>

// A command that reads a palette and writes one text from it (header, preview): what it does
// with the colours. The run around it, RunPaletteCommand, is the same for every such command.
class PaletteCommand {
public:
    // Notes about a colour that change no byte of the text but lose something, or repair it:
    // "what" without a location; the run reports it at the colour's line.
    using Warn = std::function<void(long line, const std::string& what)>;

    virtual ~PaletteCommand() = default;

    // true: the text goes out as the colours come (the output opens first; memory stays flat
    // however long the palette). false: the whole palette is read first and nothing is written
    // when any of it fails.
    virtual bool Streams() const = 0;
    // The text's beginning, before the first colour; only when it streams.
    virtual void Begin(OutputSink&) {}
    // A colour, in palette order; out is the output when the command streams, else null.
    // false with error (no location) stops the run at the colour's line.
    virtual bool Take(const PaletteEntry& entry, OutputSink* out, const Warn& warn,
                      std::string& error) = 0;
    // After the last colour: the rest of the text. title: the palette's own title, or its file
    // name when it has none.
    virtual void End(OutputSink& out, const std::string& title) = 0;
    // What the text shows of an empty palette, for the warning: "the header holds none".
    virtual std::string HoldsNone() const = 0;
};

// Runs a palette command from start to end:
//   1. opens the palette (a file, or standard input for "-"); when it cannot be read, says why;
//   2. reads its colours one by one into the command (Take), warnings on err as
//      "PALETTE:LINE: warning: ..."; a bad line, or a colour the command refuses, ends it with
//      "PALETTE:LINE: what is wrong", and no byte is written;
//   3. warns when the palette holds no colour at all;
//   4. writes the text to output: -o FILE replaced whole or not at all, standard output, or
//      compared with FILE (--check); a file that cannot be written is reported.
// keepAlpha: the text has alpha, so a palette's alpha is not warned about as lost.
// Returns the exit status: 0, or 1 when anything above failed.
int RunPaletteCommand(const std::string& palette, const OutputTarget& output, bool keepAlpha,
                      PaletteCommand& command, std::FILE* err);
