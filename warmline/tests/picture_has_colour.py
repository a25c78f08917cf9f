"""Exits 0 when the picture holds a pixel of the colour given; else names its commonest.

    picture_has_colour.py PICTURE R G B
"""
import collections
import sys

from PIL import Image

colour = tuple(int(part) for part in sys.argv[2:5])
image = Image.open(sys.argv[1]).convert("RGB")
if colour not in set(image.getdata()):
    common = collections.Counter(image.getdata()).most_common(5)
    sys.exit(f"{image.size} has no {colour}; commonest {common}")
