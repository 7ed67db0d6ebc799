// The palette reader and the name checks of tintora-cli on any bytes: no crash, no leak,
// every entry or error tied to a real line of the input, and every macro a safe identifier
// given once; with sanitizing, no name is refused.
#include "HeaderFile.h"
#include "PixelFormat.h"
#include "names/IdentifierRules.h"
#include "names/MacroNames.h"
#include "palette/PaletteReader.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

[[noreturn]] void Fail(const char* what, long line) {
    std::fprintf(stderr, "%s (line %ld)\n", what, line);
    std::abort();
}

// Lines end in LF, CR LF or CR, as the reader takes them.
std::vector<std::string> SplitLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find_first_of("\r\n", start);
        lines.push_back(
            bytes.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = end + (bytes.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    // The first byte picks the options.
    const unsigned flags = data[0];
    const ScaleRule rule = static_cast<ScaleRule>(flags % 3);
    const PixelOptions layout{rule, (flags & 4) != 0, (flags & 8) != 0};
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::vector<std::string> lines = SplitLines(bytes);

    std::FILE* in = fmemopen(const_cast<char*>(bytes.data()), bytes.size(), "rb");
    if (!in)
        return 0; // fmemopen refuses a zero-length buffer
    PaletteReader reader(in, "p");
    const bool sanitize = (flags & 32) != 0;
    const char* language = (flags & 64) ? "Rust" : "C";
    MacroNames names((flags & 16) ? "P_" : "", sanitize, language);
    std::set<std::string> seen;
    PaletteEntry entry;
    std::string macro, error;
    std::vector<std::string> warnings;
    long lastLine = 0;
    while (reader.Next(entry)) {
        if (entry.line <= lastLine || entry.line > static_cast<long>(lines.size()))
            Fail("entry line out of order or past the end", entry.line);
        lastLine = entry.line;
        if (lines[entry.line - 1].find(entry.name) == std::string::npos)
            Fail("entry name not on its line", entry.line);
        if (entry.color.r > 255 || entry.color.g > 255 || entry.color.b > 255)
            Fail("channel above 255 accepted", entry.line);
        warnings.clear();
        if (!names.Take(entry, macro, warnings, error)) {
            if (sanitize)
                Fail("a name refused under sanitizing", entry.line);
            reader.Fail(entry.line, error);
            break;
        }
        if (FindNameProblem(macro, language) != NameProblem::None || !seen.insert(macro).second)
            Fail("macro not a safe identifier or given twice", entry.line);
        const CString line =
            FormatHeaderLine(CString(macro.data(), static_cast<int>(macro.size())),
                             EncodePixel(DefaultPixelFormat(), layout, entry.color));
        if (line.GetLength() != static_cast<int>(macro.size()) + 17)
            Fail("header line of the wrong length", entry.line);
    }
    if (reader.Failed()) {
        const std::string& message = reader.Error();
        const long line = std::strtol(message.c_str() + 2, nullptr, 10);
        if (message.compare(0, 2, "p:") != 0 || line <= lastLine - 1 ||
            line > static_cast<long>(lines.size()))
            Fail(message.c_str(), line);
    }
    std::fclose(in);
    return 0;
}
