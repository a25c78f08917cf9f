"""A picture of a saved drawing for a person to look at: ezdxf's drawing front end over a small
Pillow back end of our own (ezdxf's own Pillow back end needs matplotlib for its texts).

usage: /usr/bin/python3 plan_picture.py DRAWING.dxf OUT.png [WIDTH_IN_PIXELS [X0 Y0 X1 Y1]]
"""
import math
import sys

import ezdxf
from ezdxf import bbox
from ezdxf.addons.drawing import Frontend, RenderContext
from ezdxf.addons.drawing.backend import Backend
from ezdxf.tools.fonts import FontMeasurements
from PIL import Image, ImageDraw, ImageFont

FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
BACKGROUND = "#ffffff"
# The ground's faces would hide the network: they are drawn faint.
FAINT = {"3DFACE": "#d8d8d8"}


class PictureBackend(Backend):
    """Draws into an image whose pixels stand `resolution` per drawing unit, y up."""

    def __init__(self, extents, width, margin=20):
        super().__init__()
        size = extents.size
        self.resolution = (width - 2 * margin) / max(size.x, size.y * 1e-9, 1e-9)
        self.origin = extents.extmin
        self.margin = margin
        height = int(size.y * self.resolution) + 2 * margin
        self.image = Image.new("RGB", (width, height), BACKGROUND)
        self.draw = ImageDraw.Draw(self.image)

    def pixel(self, point):
        x = (point.x - self.origin.x) * self.resolution + self.margin
        y = self.image.height - ((point.y - self.origin.y) * self.resolution + self.margin)
        return x, y

    def colour(self, properties):
        entity = self.current_entity
        if entity is not None and entity.dxftype() in FAINT:
            return FAINT[entity.dxftype()]
        # White on white would vanish: the light colours are drawn dark.
        return "#000000" if properties.color.lower() in ("#ffffff", "#fff") else properties.color[:7]

    def set_background(self, color):
        pass

    def draw_point(self, pos, properties):
        self.draw.point(self.pixel(pos), fill=self.colour(properties))

    def draw_line(self, start, end, properties):
        self.draw.line([self.pixel(start), self.pixel(end)], fill=self.colour(properties), width=1)

    def draw_filled_paths(self, paths, holes, properties):
        for path in paths:
            self.draw_filled_polygon(path.flattening(0.01), properties)

    def draw_filled_polygon(self, points, properties):
        corners = [self.pixel(p) for p in points]
        if len(corners) > 2:
            self.draw.polygon(corners, fill=self.colour(properties))

    def draw_text(self, text, transform, properties, cap_height):
        size = max(int(cap_height * self.resolution * 1.4), 6)
        where = self.pixel(transform.transform((0, 0, 0)))
        along = transform.transform_direction((1, 0, 0))
        angle = math.degrees(math.atan2(along.y, along.x))
        font = ImageFont.truetype(FONT, size)
        # The text is drawn level about its start on a square of its own, turned about that
        # start and laid over the picture there.
        reach = int(font.getlength(text)) + 2 * size
        square = Image.new("L", (2 * reach, 2 * reach), 0)
        ImageDraw.Draw(square).text((reach, reach - size), text, fill=255, font=font)
        turned = square.rotate(angle, center=(reach, reach), resample=Image.BICUBIC)
        ink = Image.new("RGB", turned.size, self.colour(properties))
        self.image.paste(ink, (int(where[0]) - reach, int(where[1]) - reach), turned)

    def get_font_measurements(self, cap_height, font=None):
        return FontMeasurements(baseline=0.0, cap_height=cap_height, x_height=cap_height * 0.7,
                                descender_height=cap_height * 0.25)

    def get_text_line_width(self, text, cap_height, font=None):
        return len(text) * cap_height * 0.75

    def clear(self):
        pass


def picture(drawing, out, width=1400, region=None):
    """The drawing's model space, or the part of it in `region` ((x0, y0), (x1, y1))."""
    doc = ezdxf.readfile(drawing)
    msp = doc.modelspace()
    extents = bbox.extents(msp) if region is None else bbox.BoundingBox(region)
    backend = PictureBackend(extents, width)
    context = RenderContext(doc)
    context.set_current_layout(msp)
    Frontend(context, backend).draw_layout(msp, finalize=True)
    backend.image.save(out)


if __name__ == "__main__":
    if len(sys.argv) not in (3, 4, 8):
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    corners = [float(v) for v in sys.argv[4:8]]
    picture(sys.argv[1], sys.argv[2], int(sys.argv[3]) if len(sys.argv) > 3 else 1400,
            [corners[:2], corners[2:]] if corners else None)
