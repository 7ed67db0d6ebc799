/*
 * Composes the lines that explain an array's values to its reader, from the format and rule down
 * to the order of the bytes. PixelLegend puts them in a fixed order and leaves out those that do
 * not apply to the format, while the helpers word the parts that depend on the options. The text
 * restates the conversion's arithmetic and the byte order PixelStorage writes, so a change to
 * either has to be carried over here.
 */
#include "color/PixelLegend.h"

namespace {

// The rules part at small values: to 5 bits, 5 becomes 0 by shift, (5 * 31 + 127) / 255 = 1 by
// round and 155 / 255 = 0 by floor; 8 becomes 1, 1 and 0.
std::string RuleLine(ScaleRule rule) {
    switch (rule) {
    case ScaleRule::Shift:
        return "Rule: shift, 8 bits v to n bits as v >> (8 - n): the top bits.";
    case ScaleRule::Round:
        return "Rule: round, 8 bits v to n bits as (v * (2^n - 1) + 127) / 255: the nearest level.";
    case ScaleRule::Floor:
        // Leaves the switch for the return below it, so the function has a result on every path.
        break;
    }
    return "Rule: floor, 8 bits v to n bits as floor(v * (2^n - 1) / 255): the Tintora window "
           "program's.";
}

// The fields from the top down, as the bytes of a value of a byte a field are sent.
std::string FieldsFromTheTop(const PixelFormat& f, bool bgr) {
    const std::string alpha = f.alpha != 0 ? "alpha, " : "";
    if (f.grey != 0)
        return alpha + "grey level";
    // --bgr flips whatever order the format has: one with blue first comes out as red, green,
    // blue.
    return alpha + (f.blueFirst != bgr ? "blue, green, red" : "red, green, blue");
}

// LVGL's own formats, in arrays as a little-endian memory holds the value: its bytes from the
// bottom, where each field is a byte; else the word "low byte first".
std::string LowFirstLine(const PixelFormat& f, const PixelOptions& o) {
    const std::string lead = "Bytes: in arrays the value's " + std::to_string(f.storage / 8) +
                             " bytes, the low one first, as LVGL lays them in (little-endian) "
                             "memory";
    if (f.alphaPlane)
        return lead + ", in two planes: every pixel's low " + std::to_string(f.storage - f.alpha) +
               " bits, then every pixel's alpha byte.";
    // Bytes can be named after fields only where each colour field fills one; with 5 or 6 bits a
    // byte mixes two fields, and the line stops at the byte order.
    const bool bytes = f.grey == 8 || (f.red == 8 && f.green == 8 && f.blue == 8);
    if (!bytes)
        return lead + ".";
    // The reverse of FieldsFromTheTop, as memory starts with the lowest byte: red on top means
    // blue comes first, and alpha, at the very top, last.
    std::string fields = f.grey != 0            ? "grey level"
                         : f.blueFirst != o.bgr ? "red, green, blue"
                                                : "blue, green, red";
    // A 32-bit value without alpha has a spare top byte, listed as 0.
    fields += f.alpha != 0 ? ", alpha" : f.storage == 32 ? ", 0" : "";
    return lead + ": " + fields + ".";
}

std::string ByteLine(const PixelFormat& f, const PixelOptions& o) {
    // Goes first because the lines below describe values by their top byte and would be wrong for
    // these formats whatever their storage.
    if (f.lowByteFirst)
        return LowFirstLine(f, o);
    if (f.storage == 8)
        return "Bytes: one a value.";
    // Swapped, 0x1234 is stored as 0x3412, whose low byte 0x12 a little-endian buffer sends first.
    if (f.storage == 16)
        return o.swap ? "Bytes: swapped (--swap): bits 15-8 in the low byte, so that a "
                        "little-endian buffer sends them first."
                      : "Bytes: not swapped: bits 15-8 are the high byte.";
    const char* count = f.storage == 24 ? "three" : "four";
    return std::string("Bytes: ") + count +
           " a value, sent in the order written: " + FieldsFromTheTop(f, o.bgr) + ".";
}

} // namespace

std::vector<std::string> PixelLegend(const PixelFormat& f, const PixelOptions& o,
                                     const std::string& source) {
    const std::string name(f.name);
    std::vector<std::string> lines = {"Format " + name + ": " + std::to_string(f.storage) +
                                      "-bit values, " + DescribeLayout(f, o.bgr) + "."};
    // The weights add up to 65536, so white stays 255: (255 * 65536 + 32768) >> 16.
    if (f.grey != 0)
        lines.push_back(
            "Grey level: Rec. 601 luma (19595 R + 38470 G + 7471 B + 32768) >> 16, to " +
            std::to_string(f.grey) + (f.grey == 1 ? " bit" : " bits") + " by the rule.");
    lines.push_back(RuleLine(o.rule));
    if (f.alpha != 0)
        lines.push_back("Alpha: the " + source +
                        "'s, by the same rule; opaque (every alpha bit set) where it has none.");
    // Grey and alpha-only formats have no red, green and blue to put in order.
    if (f.grey == 0 && !f.AlphaOnly())
        lines.push_back(std::string("Channel order: ") +
                        (f.blueFirst != o.bgr ? "blue, green, red from the top (BGR)"
                                              : "red, green, blue from the top (RGB)") +
                        (o.bgr ? ", reversed by --bgr." : "."));
    lines.push_back(ByteLine(f, o));
    return lines;
}
