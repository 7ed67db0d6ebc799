/*
 * Runs the code and decode commands in two passes: first every text is parsed into a list, then
 * the list is printed. The first text that fails ends the run with status 1, so standard output
 * never holds part of a result. Whether to show swatches is settled once, between the passes.
 */
#include "color/ColorCommands.h"

#include "color/ColorText.h"
#include "messages/Messages.h"

namespace {

// The colour a display shows for a code.
Rgb888 Shown(const CodeOptions& o, std::uint32_t code) {
    // The code was made by EncodePixel with the same format and options, so the result of
    // UnpackPixel is not looked at.
    PixelFields fields;
    UnpackPixel(*o.format, o.pixel, code, fields);
    return ShownColor(*o.format, fields);
}

} // namespace

int RunCode(const std::vector<std::string>& texts, const CodeOptions& o, ColorWhen color,
            std::FILE* err) {
    std::vector<Rgb888> colors;
    for (const std::string& text : texts) {
        Rgb888 c;
        std::string error;
        if (!ParseColor(text, c, error)) {
            Report(err, ProgramMessage(error));
            return 1;
        }
        colors.push_back(c);
    }
    const bool swatches = ShowSwatches(color);
    for (Rgb888 c : colors) {
        const std::uint32_t code = EncodePixel(*o.format, o.pixel, c);
        // The second swatch is made from the code, not the input, so what the format loses shows
        // side by side.
        const std::string given =
            swatches ? TerminalSwatch(c) + TerminalSwatch(Shown(o, code)) + " " : "";
        std::printf("%s%s\n", given.c_str(), FormatCode(code, *o.format, o.decimal).c_str());
    }
    return 0;
}

int RunDecode(const std::vector<std::string>& texts, const CodeOptions& o, ColorWhen color,
              std::FILE* err) {
    std::vector<PixelFields> decoded;
    for (const std::string& text : texts) {
        std::uint32_t code = 0;
        std::string error;
        PixelFields fields;
        if (!ParseCode(text, *o.format, o.pixel, code, error)) {
            Report(err, ProgramMessage(error));
            return 1;
        }
        // ParseCode has already refused a code that UnpackPixel does not take, so this call needs
        // no check.
        UnpackPixel(*o.format, o.pixel, code, fields);
        decoded.push_back(fields);
    }
    const bool swatches = ShowSwatches(color);
    for (const PixelFields& fields : decoded) {
        const std::string shown =
            swatches ? TerminalSwatch(ShownColor(*o.format, fields, o.widening)) + " " : "";
        std::printf("%s%s\n", shown.c_str(), FormatDecoded(*o.format, fields, o.widening).c_str());
    }
    return 0;
}
