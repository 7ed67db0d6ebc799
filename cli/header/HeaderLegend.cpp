/*
 * Puts into words how a header's codes are made: the format and the source, then the pixel layout,
 * then what the numbers are.
 */
#include "header/HeaderLegend.h"

#include "color/PixelLegend.h"
#include "names/CommentSafe.h"

std::vector<std::string> HeaderLegend(const CodeOptions& o, const HeaderStyle& style,
                                      const std::string& source) {
    const PixelFormat& f = *o.format;
    // The format is compared by address, so a copy of the default format with equal fields would
    // still get a legend. The other tests keep away options that change the default header's
    // values.
    const bool windowProgramsWay = &f == &DefaultPixelFormat() &&
                                   o.pixel.rule == ScaleRule::Floor && !o.pixel.bgr &&
                                   !o.pixel.swap && !o.decimal && style.value == HeaderValue::Code;
    if (windowProgramsWay)
        return {};
    const std::string name(f.name);
    std::vector<std::string> lines = {"Colour codes for " + name +
                                      " pixels, made by tintora-cli from " + CommentSafe(source) +
                                      "."};
    for (const std::string& line : PixelLegend(f, o.pixel))
        lines.push_back(line);
    if (!style.valuesLegend.empty())
        lines.emplace_back(style.valuesLegend);
    else
        lines.push_back(o.decimal ? "Numbers: decimal." : "Numbers: hexadecimal.");
    return lines;
}
