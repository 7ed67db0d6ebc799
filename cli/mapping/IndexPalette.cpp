/*
 * Reads a palette file into a colour list and sizes the index for it. Warnings reach err through
 * the reader's callback, while an error is kept in the reader and reported once after the loop.
 * Failures return false.
 */
#include "mapping/IndexPalette.h"

#include "files/InputFile.h"
#include "messages/Messages.h"
#include "palette/PaletteReader.h"

bool ReadIndexPalette(const std::string& path, std::vector<Rgb888>& colors, std::FILE* err) {
    const InputFile input(path);
    if (!input.Stream()) {
        Report(err, input.Error());
        return false;
    }
    const std::string& name = input.DisplayName();
    PaletteReader reader(input.Stream(), name, [&](long line, const std::string& what) {
        Report(err, WarningMessage(LinePlace(name, line), what));
    });
    colors.clear();
    PaletteEntry entry;
    while (reader.Next(entry)) {
        // Tested before the push, so 256 colours pass and a 257th fails.
        if (colors.size() == kMaxIndexColors) {
            reader.Fail(entry.line, "more than " + std::to_string(kMaxIndexColors) +
                                        " colours: an index array's palette holds at most " +
                                        std::to_string(kMaxIndexColors));
            break;
        }
        colors.push_back(entry.color);
    }
    // After a failure colors may still hold the entries read before it.
    if (reader.Failed()) {
        Report(err, reader.Error());
        return false;
    }
    if (colors.empty()) {
        Report(err, PlaceMessage(name, "no colours in the palette, so no picture to index"));
        return false;
    }
    return true;
}

unsigned IndexBits(std::size_t colors) {
    // 3 colours take 2 bits, 5 take 4 and 17 take 8.
    return colors <= 2 ? 1 : colors <= 4 ? 2 : colors <= 16 ? 4 : 8;
}
