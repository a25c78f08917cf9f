"""Compares a part of a dialog's picture with its golden image, pixel by pixel.

  compare PICTURE LEFT TOP RIGHT BOTTOM GOLDEN   the part of PICTURE in the rectangle (pixels)
                                                 must match GOLDEN: of its pixels at most one
                                                 in a hundred may differ by more than a small
                                                 amount in any channel
  cut PICTURE LEFT TOP RIGHT BOTTOM GOLDEN       writes that part of PICTURE as GOLDEN (to make
                                                 a golden image after looking at the picture)
Prints what differs; exits 1 when the parts do not match."""

import sys

from PIL import Image

# How far a channel may be off (font rasterisers round edges a little differently), and the
# share of pixels allowed to be off by more.
CHANNEL_TOLERANCE = 40
PIXEL_SHARE = 0.01


def part(path, box):
    return Image.open(path).convert("RGB").crop(tuple(int(edge) for edge in box))


def compare(picture, left, top, right, bottom, golden):
    shown = part(picture, (left, top, right, bottom))
    wanted = Image.open(golden).convert("RGB")
    if shown.size != wanted.size:
        print(f"the part is {shown.size}, the golden image {wanted.size}")
        return 1
    off = [(x, y) for y in range(shown.height) for x in range(shown.width)
           if max(abs(a - b) for a, b in zip(shown.getpixel((x, y)), wanted.getpixel((x, y))))
           > CHANNEL_TOLERANCE]
    allowed = int(PIXEL_SHARE * shown.width * shown.height)
    if len(off) > allowed:
        print(f"{len(off)} pixels differ (at most {allowed} may), the first at {off[:5]}")
        return 1
    return 0


def cut(picture, left, top, right, bottom, golden):
    part(picture, (left, top, right, bottom)).save(golden)
    return 0


if __name__ == "__main__":
    sys.exit({"compare": compare, "cut": cut}[sys.argv[1]](*sys.argv[2:]))
