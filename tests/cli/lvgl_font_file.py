"""A reader of LVGL's binary font file, written from lv_font_conv's description of the format
(doc/font_spec.md) and the fields LVGL's loader (lv_binfont_loader.c) takes from the head:
tables of a little-endian 32-bit length (its 8 bytes included) and a 4-byte tag, in the order
head, cmap, loca, glyf and, when the head counts 4 tables after it, kern. Every character map
format (0 full and tiny, sparse full and tiny), glyph records as runs of bits from the top of
each byte (advance, box x, y, width, height in the head's widths, then the bitmap), kerning as
sorted pairs (format 0) or classes (format 3). Only uncompressed bitmaps (compression 0)."""
import struct


class FontFileError(Exception):
    pass


class Bits:
    def __init__(self, data, at):
        self.data, self.bit = data, at * 8

    def read(self, n):
        value = 0
        for _ in range(n):
            byte = self.data[self.bit // 8]
            value = value << 1 | (byte >> (7 - self.bit % 8) & 1)
            self.bit += 1
        return value

    def signed(self, n):
        value = self.read(n)
        return value - (1 << n) if n and value >> (n - 1) else value


def _tables(data):
    tables, at = [], 0
    while at < len(data):
        length, tag = struct.unpack_from("<I4s", data, at)
        if length < 8 or at + length > len(data):
            raise FontFileError(f"table {tag!r} at {at}: length {length} outside the file")
        tables.append((tag.decode("latin-1"), at, length))
        at += length
    return tables


HEAD = struct.Struct("<IHHHhHhHhhHHBBBBBBBBBBhH")
HEAD_NAMES = ("version", "tables_count", "font_size", "ascent", "descent", "typo_ascent",
              "typo_descent", "typo_line_gap", "min_y", "max_y", "default_advance_width",
              "kerning_scale", "index_to_loc_format", "glyph_id_format", "advance_width_format",
              "bits_per_pixel", "xy_bits", "wh_bits", "advance_width_bits", "compression_id",
              "subpixels_mode", "padding", "underline_position", "underline_thickness")


def _cmaps(data, start):
    count = struct.unpack_from("<I", data, start + 8)[0]
    ids = {}
    for k in range(count):
        offset, first, length, glyph_start, entries, kind, _ = struct.unpack_from(
            "<IIHHHBB", data, start + 12 + 16 * k)
        at = start + offset
        if kind == 2:  # format 0 tiny: consecutive ids
            for c in range(length):
                ids[first + c] = glyph_start + c
        elif kind == 0:  # format 0 full: an id offset a code, 0 for none
            for c in range(length):
                if data[at + c]:
                    ids[first + c] = glyph_start + data[at + c]
        elif kind in (1, 3):  # sparse: code offsets, then (full) id offsets
            codes = struct.unpack_from(f"<{entries}H", data, at)
            deltas = struct.unpack_from(f"<{entries}H", data, at + 2 * entries) if kind == 1 \
                else range(entries)
            for c, d in zip(codes, deltas):
                ids[first + c] = glyph_start + d
        else:
            raise FontFileError(f"character map {k}: format {kind}")
    return ids


def _kerning(data, start, head, glyph_count):
    """{(left id, right id): int8 value}, values that are not 0; and the layout's name."""
    kind = data[start + 8]
    at = start + 12
    values = {}
    if kind == 0:
        count = struct.unpack_from("<I", data, at)[0]
        size = "H" if head["glyph_id_format"] else "B"
        ids = struct.unpack_from(f"<{2 * count}{size}", data, at + 4)
        at += 4 + struct.calcsize(f"<{2 * count}{size}")
        pair_values = struct.unpack_from(f"<{count}b", data, at)
        previous = None
        for k, v in enumerate(pair_values):
            pair = (ids[2 * k], ids[2 * k + 1])
            if previous is not None and pair <= previous:
                raise FontFileError(f"kerning pair {k} out of order: LVGL searches them")
            previous = pair
            if v:
                values[pair] = v
        return values, "pairs"
    if kind == 3:
        mapped, rows, columns = struct.unpack_from("<HBB", data, at)
        if mapped != glyph_count:
            raise FontFileError(f"class mappings of {mapped} glyphs, the font has {glyph_count}")
        left = data[at + 4:at + 4 + mapped]
        right = data[at + 4 + mapped:at + 4 + 2 * mapped]
        table = struct.unpack_from(f"<{rows * columns}b", data, at + 4 + 2 * mapped)
        for a in range(glyph_count):
            for b in range(glyph_count):
                if left[a] and right[b]:
                    if left[a] > rows or right[b] > columns:
                        raise FontFileError(f"glyph {a} or {b}: a class over the table")
                    v = table[(left[a] - 1) * columns + right[b] - 1]
                    if v:
                        values[(a, b)] = v
        return values, "classes"
    raise FontFileError(f"kern format {kind}")


def read(data):
    """(head, {code: glyph}, kerning): each glyph's id, adv_w (sixteenths), box_w, box_h,
    ofs_x, ofs_y and levels (rows from the top); kerning {(left code, right code): sixteenths},
    pairs that kern only, and the layout's name (None without a kern table)."""
    tables = _tables(data)
    tags = [t for t, _, _ in tables]
    head = dict(zip(HEAD_NAMES, HEAD.unpack_from(data, 8)))
    want = ["head", "cmap", "loca", "glyf"] + (["kern"] if head["tables_count"] >= 4 else [])
    if tags != want or head["tables_count"] != len(want) - 1:
        raise FontFileError(f"tables {tags}, head counts {head['tables_count']} after it")
    if head["compression_id"] != 0:
        raise FontFileError(f"compression {head['compression_id']}")
    where = {t: (at, length) for t, at, length in tables}
    ids = _cmaps(data, where["cmap"][0])
    loca_at = where["loca"][0]
    count = struct.unpack_from("<I", data, loca_at + 8)[0]
    size = "I" if head["index_to_loc_format"] else "H"
    offsets = struct.unpack_from(f"<{count}{size}", data, loca_at + 12)
    glyf_at, glyf_length = where["glyf"]
    bpp = head["bits_per_pixel"]
    glyphs = []
    for gid, offset in enumerate(offsets):
        end = offsets[gid + 1] if gid + 1 < count else glyf_length
        bits = Bits(data, glyf_at + offset)
        if head["advance_width_bits"]:
            adv = bits.read(head["advance_width_bits"])
        else:
            adv = head["default_advance_width"]
        if head["advance_width_format"] == 0:
            adv *= 16
        g = dict(id=gid, adv_w=adv, ofs_x=bits.signed(head["xy_bits"]),
                 ofs_y=bits.signed(head["xy_bits"]), box_w=bits.read(head["wh_bits"]),
                 box_h=bits.read(head["wh_bits"]))
        g["levels"] = [bits.read(bpp) for _ in range(g["box_w"] * g["box_h"])]
        if (bits.bit + 7) // 8 > glyf_at + end:
            raise FontFileError(f"glyph {gid}: its bits run past its record")
        glyphs.append(g)
    out = {code: glyphs[gid] for code, gid in ids.items()}
    kerning, layout = {}, None
    if "kern" in where:
        values, layout = _kerning(data, where["kern"][0], head, count)
        code_of = {g["id"]: c for c, g in out.items()}
        kerning = {(code_of[a], code_of[b]): v * head["kerning_scale"] / 16
                   for (a, b), v in values.items()}
    return head, out, (kerning, layout)
