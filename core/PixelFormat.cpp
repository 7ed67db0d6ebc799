/*
 * Converts colours to a pixel format's stored values and back, and describes formats in words.
 * Slots works out where each field sits, and packing, unpacking and the layout text all rely on
 * it, so they agree on the positions. Encoding scales the channels to field widths and then packs
 * them; decoding unpacks the fields, which can then be widened to a colour for showing.
 */
#include "PixelFormat.h"

#include <utility>

namespace {

// One field of a format. The member pointer lets the loops that pack and unpack treat all channels
// alike.
struct Slot {
    const char* channel; // "alpha", "red", ...
    unsigned bits, shift;
    unsigned PixelFields::*field;
};

// The format's fields from the top down, with where each sits in the (unswapped) value.
int Slots(const PixelFormat& f, bool bgr, Slot slots[4]) {
    if (f.grey != 0) {
        // Alpha above the level, where the format has it.
        int n = 0;
        if (f.alpha != 0)
            slots[n++] = {"alpha", f.alpha, f.grey, &PixelFields::alpha};
        slots[n++] = {"grey level", f.grey, 0, &PixelFields::grey};
        return n;
    }
    // The bgr option flips the format's own order, so on a format that is already blue first it
    // puts red first.
    const bool blueFirst = f.blueFirst != bgr;
    Slot order[4] = {{"alpha", f.alpha, 0, &PixelFields::alpha},
                     {"red", f.red, 0, &PixelFields::red},
                     {"green", f.green, 0, &PixelFields::green},
                     {"blue", f.blue, 0, &PixelFields::blue}};
    if (blueFirst)
        std::swap(order[1], order[3]);
    // Fields of width 0 are dropped here, so a format without alpha starts with a colour channel.
    int n = 0;
    for (const Slot& s : order)
        if (s.bits != 0)
            slots[n++] = s;
    // Shifts are counted from the lowest field up: packed 5:6:5 gives blue 0, green 5 and red 11.
    // With a byte for each of three 6-bit channels they are 2, 10 and 18.
    unsigned below = 0;
    for (int i = n - 1; i >= 0; --i) {
        // One byte each, the field in its top bits; else packed at the bottom.
        slots[i].shift = f.bytePerChannel ? (n - 1 - i) * 8 + 8 - slots[i].bits : below;
        below += slots[i].bits;
    }
    return n;
}

std::uint32_t SwapBytes16(std::uint32_t v) {
    return ((v & 0xFFu) << 8) | ((v >> 8) & 0xFFu);
}

} // namespace

// The first row of kPixelFormats is the default, so reordering the table changes it.
const PixelFormat& DefaultPixelFormat() {
    return kPixelFormats[0];
}

// The name must match exactly, case included; an unknown one gives null.
const PixelFormat* FindPixelFormat(std::string_view name) {
    for (const PixelFormat& f : kPixelFormats)
        if (f.name == name)
            return &f;
    return nullptr;
}

// Fields that the format lacks keep their initial value. A grey format returns early, with the
// colour reduced to one level before it is scaled.
PixelFields ScalePixel(const PixelFormat& f, ScaleRule rule, Rgb888 c, unsigned alpha) {
    PixelFields fields;
    if (f.alpha != 0)
        fields.alpha = ScaleChannel(rule, alpha, f.alpha);
    if (f.grey != 0) {
        fields.grey = ScaleChannel(rule, GreyLevel(c), f.grey);
        return fields;
    }
    // At 5:6:5 the floor rule is the window program's ColorToCode, for every colour.
    fields.red = ScaleChannel(rule, c.r, f.red);
    fields.green = ScaleChannel(rule, c.g, f.green);
    fields.blue = ScaleChannel(rule, c.b, f.blue);
    return fields;
}

std::uint32_t PackPixel(const PixelFormat& f, const PixelOptions& o, PixelFields fields) {
    Slot slots[4];
    const int n = Slots(f, o.bgr, slots);
    std::uint32_t value = 0;
    // The mask keeps a value too large for its field from spilling into the one above.
    for (int i = 0; i < n; ++i)
        value |= (fields.*slots[i].field & ((1u << slots[i].bits) - 1u)) << slots[i].shift;
    // Swapping is the last step and applies to 16-bit storage alone: 0xF800 becomes 0x00F8.
    return o.swap && f.storage == 16 ? SwapBytes16(value) : value;
}

std::uint32_t EncodePixel(const PixelFormat& f, const PixelOptions& o, Rgb888 c, unsigned alpha) {
    return PackPixel(f, o, ScalePixel(f, o.rule, c, alpha));
}

// The reverse of PackPixel. It returns false for a value wider than the storage, with fields
// untouched, and for one with unused bits set, with fields already filled in.
bool UnpackPixel(const PixelFormat& f, const PixelOptions& o, std::uint32_t value,
                 PixelFields& fields) {
    // Shifting a 32-bit value by 32 is undefined, so the width is tested first; at 32 bits every
    // value fits.
    if (f.storage < 32 && value >> f.storage != 0)
        return false;
    // Undone before the fields are cut out, since the slots describe the unswapped value.
    if (o.swap && f.storage == 16)
        value = SwapBytes16(value);
    Slot slots[4];
    const int n = Slots(f, o.bgr, slots);
    std::uint32_t used = 0;
    fields = PixelFields();
    for (int i = 0; i < n; ++i) {
        const std::uint32_t mask = ((1u << slots[i].bits) - 1u) << slots[i].shift;
        used |= mask;
        fields.*slots[i].field = (value & mask) >> slots[i].shift;
    }
    // With three packed 4-bit channels in 16 bits, used is 0x0FFF, so 0x1123 is refused for its
    // bit 12.
    return (value & ~used) == 0;
}

Rgb888 ShownColor(const PixelFormat& f, PixelFields fields, Widening widening) {
    // Grey has one level for all three channels, and the widening choice is not applied to it.
    if (f.grey != 0) {
        const unsigned level = WidenField(fields.grey, f.grey);
        return {level, level, level};
    }
    return {WidenColorField(fields.red, f.red, widening),
            WidenColorField(fields.green, f.green, widening),
            WidenColorField(fields.blue, f.blue, widening)};
}

std::string DescribeLayout(const PixelFormat& f, bool bgr) {
    // "bits 15-11 red, 10-5 green": the word once, again only for a single bit.
    const auto bits = [](unsigned top, unsigned bottom, bool first) {
        return top == bottom
                   ? "bit " + std::to_string(top)
                   : (first ? "bits " : "") + std::to_string(top) + "-" + std::to_string(bottom);
    };
    Slot slots[4];
    const int n = Slots(f, bgr, slots);
    std::string text;
    // Slots are listed from the top down, so the end of the first one is the count of bits in use.
    // Three packed 4-bit channels in 16 bits give 12, and the text opens with "bits 15-12 unused
    // (0), ".
    const unsigned used = slots[0].shift + slots[0].bits;
    if (used < f.storage && !f.bytePerChannel)
        text = bits(f.storage - 1, used, true) + " unused (0), ";
    for (int i = 0; i < n; ++i)
        text += bits(slots[i].shift + slots[i].bits - 1, slots[i].shift, i == 0) + " " +
                slots[i].channel + (i + 1 < n ? ", " : "");
    if (f.bytePerChannel)
        text += "; the low " + std::to_string(8 - slots[0].bits) + " of each byte 0";
    return text;
}

// Each field is shown with its width and its raw value, not widened: 0xF800 unpacked as 5:6:5 with
// red on top reads "r5=31 g6=0 b5=0".
std::string DescribeFields(const PixelFormat& f, PixelFields v) {
    const std::string alpha = "a" + std::to_string(f.alpha) + "=" + std::to_string(v.alpha);
    if (f.AlphaOnly())
        return alpha;
    const std::string text = f.alpha != 0 ? alpha + " " : "";
    if (f.grey != 0)
        return text + "grey" + std::to_string(f.grey) + "=" + std::to_string(v.grey);
    // Red, green, blue in that order whatever the layout, as people read them.
    return text + "r" + std::to_string(f.red) + "=" + std::to_string(v.red) + " g" +
           std::to_string(f.green) + "=" + std::to_string(v.green) + " b" + std::to_string(f.blue) +
           "=" + std::to_string(v.blue);
}
