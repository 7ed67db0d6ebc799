/*
 * Checks options against the chosen pixel format and answers with the message to report, empty
 * when nothing stands in the way.
 */
#include "color/CodeOptions.h"

std::string CodeOptionsError(const CodeOptions& o) {
    const PixelFormat& f = *o.format;
    const std::string name(f.name);
    // Tested before --bgr and returned at once, so where both are wrong only --swap is named.
    if (o.pixel.swap && f.storage != 16)
        return "--swap exchanges the two bytes of a 16-bit code; " + name + " codes have " +
               std::to_string(f.storage) + " bits";
    if (o.pixel.bgr && f.grey != 0)
        return "--bgr reverses the order of red, green and blue; " + name + " has one grey level";
    return "";
}

std::string ColorFormatError(const CodeOptions& o, const std::string& command) {
    if (!o.format->AlphaOnly())
        return "";
    return std::string(o.format->name) + " holds alpha only, no colour: " + command +
           " takes a format with colour (alpha-only formats go with image and preview of a "
           "picture)";
}
