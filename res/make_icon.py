# Regenerate the icon with: python3 res/make_icon.py res/Tintora.ico
"""Writes the application icon: a painter's palette with colour dots, as a
16-colour .ico holding a 32x32 and a 16x16 image, both fully opaque."""

import struct
import sys

# The standard 16-colour palette, (red, green, blue), in its usual order.
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]

# Pixel art, top row first. Palette body in dark yellow (wood), black rim,
# white background and thumb hole.
KEYS = {
    ".": 15, "k": 0, "w": 3, "R": 9, "Y": 11, "G": 10, "B": 12, "M": 13,
    "C": 14,
}

ART_32 = """
................................
................................
................................
................................
...........kkkkkkkkkk...........
........kkkwwwwwwwwwwkkk........
......kkwwwwwwwwwwwwwwwwkk......
.....kwwwwwRRRwwwwYYYwwwwwk.....
....kwwwwwRRRRRwwYYYYYwwwwwk....
...kwwwwwwRRRRRwwYYYYYwwwwwwk...
..kwwwwwwwwRRRwwwwYYYwwwwwwwwk..
..kwwMMMwwwwwwwwwwwwwwwwGGGwwk..
.kwwMMMMMwwwwwwwwwwwwwwGGGGGwwk.
.kwwMMMMMwwwwwwwwwwwwwwGGGGGwwk.
.kwwwMMMwwwwwwwwwwwwwwwwGGGwwwk.
.kwwwwwwwwwwwwkkkwwwwwwwwwwwwwk.
.kwwwwwwwwwwwk...kwwwwwwwwwwwwk.
.kwwCCCwwwwwwk...kwwwwwwBBBwwwk.
.kwCCCCCwwwwwk...kwwwwwBBBBBwwk.
.kwCCCCCwwwwwwkkkwwwwwwBBBBBwk..
..kwCCCwwwwwwwwwwwwwwwwwBBBwwk..
..kwwwwwwwwwwwwwwwwwwwwwwwwkk...
...kwwwwwwwwwwwwwwwwwwwwwkk.....
....kwwwwwwwwwwwwwwwwwwkk.......
.....kkwwwwwwwwwwwwwwwk.........
.......kkkwwwwwwwwwwwwk.........
..........kkkkkkkkkkkk..........
................................
................................
................................
................................
................................
"""

ART_16 = """
................
................
.....kkkkkk.....
...kkwwwwwwkk...
..kwwRRwwYYwwk..
.kwwwRRwwYYwwwk.
.kwMMwwwwwwGGwk.
.kwMMwwwkwwGGwk.
.kwwwwwk.kwwwwk.
.kwCCwwwkwwBBwk.
.kwCCwwwwwwBBk..
..kwwwwwwwwwk...
...kkwwwwwwk....
.....kkkkkk.....
................
................
"""


def parse(art, size):
    rows = [line for line in art.strip("\n").split("\n")]
    assert len(rows) == size, (len(rows), size)
    assert all(len(r) == size for r in rows), [len(r) for r in rows]
    return [[KEYS[c] for c in row] for row in rows]


def image(pixels):
    """One RT_ICON image: header, palette, 4-bit colour rows, zero mask."""
    size = len(pixels)
    colour_row = size // 2            # two pixels per byte
    colour_row += -colour_row % 4     # rows padded to 4 bytes
    mask_row = (size + 31) // 32 * 4
    colour = bytearray()
    for row in reversed(pixels):      # bottom-up
        line = bytearray(colour_row)
        for x in range(0, size, 2):
            line[x // 2] = (row[x] << 4) | row[x + 1]
        colour += line
    mask = bytes(mask_row * size)     # every pixel opaque
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, 4, 0,
                         len(colour), 0, 0, 0, 0)
    palette = b"".join(struct.pack("BBBB", b, g, r, 0) for r, g, b in PALETTE)
    return header + palette + bytes(colour) + mask


def icon_file(images):
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, data in images:
        out += struct.pack("<BBBBHHII", size, size, 16, 0, 1, 4,
                           len(data), offset)
        offset += len(data)
    return out + b"".join(data for _, data in images)


def main():
    images = [(32, image(parse(ART_32, 32))), (16, image(parse(ART_16, 16)))]
    assert [len(d) for _, d in images] == [744, 296]
    with open(sys.argv[1] if len(sys.argv) > 1 else "Tintora.ico", "wb") as f:
        f.write(icon_file(images))


if __name__ == "__main__":
    main()
