"""Prints the extent of texts as a multiline text of one line lays them out, measured with
PIL from the font file given: per input line "height<TAB>text", the line "width height".
The height of a text is that of a capital H; the width is the sum of the glyphs' advances."""
import struct
import sys

from PIL import ImageFont


def units_per_em(path):
    with open(path, "rb") as font_file:
        data = font_file.read()
    tables = struct.unpack(">H", data[4:6])[0]
    for i in range(tables):
        tag, _, offset, _ = struct.unpack(">4sIII", data[12 + 16 * i:28 + 16 * i])
        if tag == b"head":
            return struct.unpack(">H", data[offset + 18:offset + 20])[0]
    raise ValueError("no head table in " + path)


def main():
    path = sys.argv[1]
    em = units_per_em(path)
    # At one pixel per font unit the advances and the ink box are the font's own numbers.
    font = ImageFont.truetype(path, size=em, layout_engine=ImageFont.Layout.BASIC)
    cap = -font.getbbox("H", anchor="ls")[1]
    for line in sys.stdin.read().splitlines():
        height, text = line.split("\t", 1)
        scale = float(height) / cap
        width = sum(font.getlength(c) for c in text) * scale
        print(repr(width), repr(float(height)))


main()
