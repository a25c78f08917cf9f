"""The unfolded plan as ezdxf reads it from a saved drawing, in the strip's own terms: the
axis runs through the middle of the plan section (half its height below the section's base
point, across the profile's base line), and every point is given as its station in metres
along the base line and its offset across it in drawing units (positive to the left).

Arguments: the drawing, the section's base point x y, its height, the base-line vector x y
and the horizontal scale. One line per strip entity, ordered by code, then station."""

import math
import sys

import ezdxf

STRIP_CODES = range(123, 142)


def code_of(entity):
    if not entity.has_xdata("KEST_WL"):
        return None
    tags = list(entity.get_xdata("KEST_WL"))
    for tag, value in zip(tags, tags[1:]):
        if tag.code == 1070 and tag.value == 7500 and value.value in STRIP_CODES:
            return value.value
    return None


class Strip:
    def __init__(self, base_x, base_y, height, dir_x, dir_y, scale):
        length = math.hypot(dir_x, dir_y)
        self.u = (dir_x / length, dir_y / length)
        self.n = (-self.u[1], self.u[0])
        self.axis = (base_x - self.n[0] * height / 2.0, base_y - self.n[1] * height / 2.0)
        self.unit = scale * 1000.0
        self.heading = math.degrees(math.atan2(self.u[1], self.u[0]))

    def station(self, x, y):
        return ((x - self.axis[0]) * self.u[0] + (y - self.axis[1]) * self.u[1]) / self.unit

    def place(self, x, y):
        across = (x - self.axis[0]) * self.n[0] + (y - self.axis[1]) * self.n[1]
        return "%.3f %.3f" % (self.station(x, y) + 0.0, across + 0.0)

    def turn(self, degrees):
        return "%.1f" % (round((degrees - self.heading) % 360.0, 1) % 360.0)


def first_point(entity):
    kind = entity.dxftype()
    if kind == "INSERT":
        return entity.dxf.insert.x, entity.dxf.insert.y
    if kind == "LINE":
        return entity.dxf.start.x, entity.dxf.start.y
    if kind == "DIMENSION":
        return entity.dxf.defpoint2.x, entity.dxf.defpoint2.y
    if kind == "LWPOLYLINE":
        return entity.get_points("xy")[0]
    return 0.0, 0.0


def show(entity, strip):
    kind = entity.dxftype()
    if kind == "INSERT":
        # A dynamic block's reference names its anonymous copy, no matter which block.
        name = "(dynamic)" if entity.dxf.name.startswith("*U") else entity.dxf.name
        return "block %s at %s turn %s" % (name, strip.place(*first_point(entity)),
                                           strip.turn(entity.dxf.rotation))
    if kind == "LINE":
        return "line %s to %s" % (strip.place(*first_point(entity)),
                                  strip.place(entity.dxf.end.x, entity.dxf.end.y))
    if kind == "DIMENSION":
        second = entity.dxf.defpoint3
        return "dimension '%s' %s to %s" % (entity.dxf.text, strip.place(*first_point(entity)),
                                            strip.place(second.x, second.y))
    if kind == "LWPOLYLINE":
        return "symbol at %s" % strip.place(*first_point(entity))
    return kind


def main():
    document = ezdxf.readfile(sys.argv[1])
    strip = Strip(*(float(value) for value in sys.argv[2:8]))
    lines = []
    for entity in document.modelspace():
        code = code_of(entity)
        if code is not None:
            station = round(strip.station(*first_point(entity)), 6)
            lines.append((code, station, show(entity, strip)))
    for code, _, line in sorted(lines):
        print(code, line)


main()
