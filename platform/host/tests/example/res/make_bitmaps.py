"""Writes the example plug-in's bitmaps: a valve for a bitmap button, a strip of tree icons
and a strip of state marks, on magenta where the image lists leave them clear."""

import os

from PIL import Image, ImageDraw

CLEAR = (255, 0, 255)
HERE = os.path.dirname(os.path.abspath(__file__))


def strip(count):
    image = Image.new("RGB", (16 * count, 16), CLEAR)
    return image, ImageDraw.Draw(image)


def valve():
    image = Image.new("RGB", (16, 16), (240, 240, 240))
    draw = ImageDraw.Draw(image)
    # Two triangles meeting at their points, as a valve is drawn on a scheme.
    draw.polygon([(2, 3), (2, 12), (8, 8)], fill=(0, 90, 200))
    draw.polygon([(14, 3), (14, 12), (8, 8)], fill=(0, 90, 200))
    draw.line([(8, 2), (8, 8)], fill=(0, 0, 0))
    draw.line([(5, 2), (11, 2)], fill=(0, 0, 0))
    return image


def icons():
    image, draw = strip(3)
    # A folder, a drawing's sheet and a pipe.
    draw.rectangle([1, 4, 14, 13], fill=(230, 190, 60), outline=(150, 110, 20))
    draw.rectangle([1, 2, 6, 4], fill=(230, 190, 60), outline=(150, 110, 20))
    draw.rectangle([19, 1, 28, 14], fill=(255, 255, 255), outline=(90, 90, 90))
    draw.line([(21, 5), (26, 5)], fill=(0, 0, 200))
    draw.line([(21, 8), (26, 8)], fill=(0, 0, 200))
    draw.line([(21, 11), (24, 11)], fill=(0, 0, 200))
    draw.rectangle([33, 6, 46, 10], fill=(160, 60, 40), outline=(90, 30, 20))
    return image


def states():
    # The first state image is never shown; then a mark of a checked item and of an error.
    image, draw = strip(3)
    draw.line([(19, 8), (22, 12), (29, 3)], fill=(0, 150, 0), width=2)
    draw.ellipse([33, 1, 46, 14], fill=(210, 30, 30))
    draw.line([(39, 4), (39, 9)], fill=(255, 255, 255), width=2)
    draw.point([(39, 11), (40, 11), (39, 12), (40, 12)], fill=(255, 255, 255))
    return image


if __name__ == "__main__":
    for name, image in {"valve": valve(), "icons": icons(), "states": states()}.items():
        image.save(os.path.join(HERE, name + ".bmp"))
