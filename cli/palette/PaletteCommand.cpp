/*
 * Feeds a palette's colours one by one to a command and writes what it makes of them. A streaming
 * command gets the sink with each colour, so the reading happens inside WriteOutput; any other
 * gets a null sink while reading and the real one in End. Messages about the palette go to err,
 * and a palette that cannot be opened gives 1.
 */
#include "palette/PaletteCommand.h"

#include "files/InputFile.h"
#include "messages/Messages.h"
#include "palette/PaletteReader.h"

int RunPaletteCommand(const std::string& palette, const OutputTarget& output, bool keepAlpha,
                      PaletteCommand& command, std::FILE* err) {
    const InputFile input(palette);
    if (!input.Stream()) {
        Report(err, input.Error());
        return 1;
    }
    const std::string& name = input.DisplayName();
    const PaletteCommand::Warn warn = [&](long line, const std::string& what) {
        Report(err, WarningMessage(LinePlace(name, line), what));
    };
    PaletteReader reader(input.Stream(), name, warn, keepAlpha);

    long colors = 0;
    // Every colour into the command; false when a line or the command failed, said on err.
    const auto readAll = [&](OutputSink* out) {
        PaletteEntry entry;
        std::string error;
        while (reader.Next(entry)) {
            if (!command.Take(entry, out, warn, error)) {
                // Handing the command's error to the reader leaves one failed state, so the check
                // after the loop reports a failure of either side.
                reader.Fail(entry.line, error);
                break;
            }
            ++colors;
        }
        if (reader.Failed())
            Report(err, reader.Error());
        return !reader.Failed();
    };
    const auto warnIfEmpty = [&] {
        if (colors == 0)
            Report(err, WarningMessage(name, "no colours in the palette; " + command.HoldsNone()));
    };
    // Both uses come after readAll has succeeded, so the reader has been through the palette by
    // then.
    const auto title = [&] {
        const std::string own = reader.Title();
        return own.empty() ? FileNameOf(palette) : own;
    };

    if (command.Streams())
        return WriteOutput(
            output,
            [&](OutputSink& out) {
                command.Begin(out);
                if (!readAll(&out))
                    return false;
                command.End(out, title());
                warnIfEmpty();
                return true;
            },
            err);
    // The colours are all taken before WriteOutput is called, so a bad line ends the run with no
    // output begun.
    if (!readAll(nullptr))
        return 1;
    warnIfEmpty();
    return WriteOutput(
        output,
        [&](OutputSink& out) {
            command.End(out, title());
            return true;
        },
        err);
}
