"""Writes block preview images as packed device-independent bitmaps, built with numpy, and
what a block list should show of each: NAME.dib holds the bitmap, NAME.expected the 32 × 32
pixels from the top as RGBA bytes, alpha 0 where the icon is transparent (the colour of its
top-left pixel, and the list's mask colour 5, 5, 5), or nothing when the list must refuse
the data.

usage: make_preview_dibs.py FOLDER
"""
import os
import struct
import sys

import numpy as np

SIZE = 32
MASK = (5, 5, 5)


def pack(indices, palette, bits, top_down):
    """A packed DIB of palette indices (rows from the top) at 1, 4 or 8 bits a pixel."""
    height, width = indices.shape
    header = struct.pack("<IiiHHIIiiII", 40, width, -height if top_down else height, 1, bits,
                         0, 0, 0, 0, 0, 0)
    table = np.zeros((1 << bits, 4), dtype=np.uint8)
    table[: len(palette), 0] = [c[2] for c in palette]  # blue, green, red, reserved
    table[: len(palette), 1] = [c[1] for c in palette]
    table[: len(palette), 2] = [c[0] for c in palette]
    rows = indices if top_down else indices[::-1]
    stride = (width * bits + 31) // 32 * 4
    data = bytearray()
    for row in rows:
        packed = np.packbits(np.unpackbits(row.astype(np.uint8)[:, None], axis=1)[:, 8 - bits:])
        data += packed.tobytes().ljust(stride, b"\0")
    return header + table.tobytes() + bytes(data)


def expected(indices, palette):
    rgb = np.array(palette, dtype=np.uint8)[indices]
    transparent = (rgb == rgb[0, 0]).all(axis=2) | (rgb == MASK).all(axis=2)
    alpha = np.where(transparent, 0, 255).astype(np.uint8)
    return np.dstack([rgb, alpha]).tobytes()


def disc(fill, background):
    y, x = np.mgrid[0:SIZE, 0:SIZE]
    return np.where((x - 15.5) ** 2 + (y - 15.5) ** 2 < 100, fill, background)


def cases():
    # 8 bits, rows from the bottom: a red disc on dark grey; a second palette entry of the
    # background's colour in one corner, and one pixel of the mask colour itself.
    palette8 = [(40, 40, 40), (200, 0, 0), (40, 40, 40), MASK, (0, 0, 255)]
    image8 = disc(1, 0)
    image8[28:, 28:] = 2
    image8[3, 20] = 3
    image8[16, 16] = 4
    yield "grey8", pack(image8, palette8, 8, False), expected(image8, palette8)
    # 4 bits from the top: a white background with a green disc.
    palette4 = [(255, 255, 255), (0, 160, 0)]
    image4 = disc(1, 0)
    yield "green4", pack(image4, palette4, 4, True), expected(image4, palette4)
    # 1 bit from the bottom whose top-left pixel lies on the disc: the disc goes.
    palette1 = [(0, 0, 0), (255, 255, 0)]
    image1 = disc(0, 1)
    image1[0, 0] = 0
    yield "mono1", pack(image1, palette1, 1, False), expected(image1, palette1)
    # Refused: bits cut short, and 24 bits a pixel (no colour table).
    yield "short8", pack(image8, palette8, 8, False)[:-100], b""
    header24 = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE, 1, 24, 0, 0, 0, 0, 0, 0)
    yield "deep24", header24 + bytes(SIZE * SIZE * 3), b""


def main():
    folder = sys.argv[1]
    for name, dib, pixels in cases():
        with open(os.path.join(folder, name + ".dib"), "wb") as f:
            f.write(dib)
        with open(os.path.join(folder, name + ".expected"), "wb") as f:
            f.write(pixels)
    return 0


if __name__ == "__main__":
    sys.exit(main())
