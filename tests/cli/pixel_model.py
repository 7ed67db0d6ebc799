"""Pixel formats written out again from their definitions, for checking tintora-cli from
outside: 8 bits to n by a rule, fields packed from the top down, and the colour a display
shows, each field widened by repeating its bits."""

FORMATS = {  # name: (red, green, blue) widths, storage bits; grey formats: (grey,), bits
    "rgb565": ((5, 6, 5), 16),
    "rgb332": ((3, 3, 2), 8),
    "rgb444": ((4, 4, 4), 16),
    "grey4": ((4,), 8),
}


def scale(rule, v, n):
    m = 2**n - 1
    if rule == "floor":
        return v * m // 255
    if rule == "shift":
        return v >> (8 - n)
    if rule == "round":
        return (v * m + 127) // 255
    raise ValueError(rule)


def widen(field, n):
    """The field's bits written out, repeated, and the first 8 taken."""
    bits = format(field, "0%db" % n) * 8
    return int(bits[:8], 2)


def luma(rgb):
    r, g, b = rgb
    return (19595 * r + 38470 * g + 7471 * b + 32768) >> 16


def fields_of(fmt, rule, rgb):
    widths, _ = FORMATS[fmt]
    if len(widths) == 1:
        return [scale(rule, luma(rgb), widths[0])]
    return [scale(rule, v, n) for v, n in zip(rgb, widths)]


def shown(fmt, rule, rgb):
    """The colour the display shows for the colour's code."""
    widths, _ = FORMATS[fmt]
    wide = [widen(f, n) for f, n in zip(fields_of(fmt, rule, rgb), widths)]
    return tuple(wide * 3) if len(wide) == 1 else tuple(wide)


def code(fmt, rule, rgb, bgr=False, swap=False):
    """The code as tintora-cli prints it, "0x7BEF"."""
    widths, storage = FORMATS[fmt]
    fields = list(zip(fields_of(fmt, rule, rgb), widths))
    if bgr:
        fields.reverse()
    value = 0
    for f, n in fields:
        value = value << n | f
    if swap:
        value = (value & 0xFF) << 8 | value >> 8
    return "0x%0*X" % (storage // 4, value)
