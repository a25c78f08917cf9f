"""Independent answers for the dimension tests.

read DXF: each DIMENSION of the model space read with ezdxf, one line each: its kind (the
low bits of its flags), its style name, its measurement, its horizontal direction in degrees
and the DIMLFAC override, or "none" when it carries no override.
picture DXF: each DIMENSION's rotation in degrees, then one line per part of its picture
block: "LINE x1,y1 x2,y2", "TEXT x,y text" or "ARC x,y radius start end" (degrees),
coordinates to four decimals.
angular DXF: each DIMENSION's kind, its centre (15), extension-line points (13, 14), arc
point (10), text position (11), text rotation in degrees, and the DIMSCALE and DIMTAD
overrides ("none" for a missing one).
blocks DXF: each DIMENSION's picture block by its number of parts ("none" for a missing
block), then the number of the drawing's "*D" blocks.
"""

import sys

import ezdxf
from ezdxf.entities import DimStyleOverride


def read(args):
    doc = ezdxf.readfile(args[0])
    for dim in doc.modelspace().query("DIMENSION"):
        override = DimStyleOverride(dim).get("dimlfac", None)
        factor = "none" if override is None else f"{override:.12g}"
        direction = dim.dxf.get("horizontal_direction", 0.0)
        print(
            dim.dimtype & 7,
            dim.dxf.dimstyle,
            f"{dim.dxf.get('actual_measurement', 0.0):.12g}",
            f"{direction:.12g}",
            factor,
        )


def point(vector):
    return f"{vector.x:.4f},{vector.y:.4f}"


def picture(args):
    doc = ezdxf.readfile(args[0])
    for dim in doc.modelspace().query("DIMENSION"):
        print(f"DIMENSION {dim.dxf.get('angle', 0.0):.12g}")
        for part in dim.get_geometry_block():
            if part.dxftype() == "LINE":
                print("LINE", point(part.dxf.start), point(part.dxf.end))
            elif part.dxftype() == "TEXT":
                print("TEXT", point(part.dxf.insert), part.dxf.text)
            elif part.dxftype() == "ARC":
                print("ARC", point(part.dxf.center), f"{part.dxf.radius:.4f}",
                      f"{part.dxf.start_angle:.4f}", f"{part.dxf.end_angle:.4f}")


def angular(args):
    doc = ezdxf.readfile(args[0])
    for dim in doc.modelspace().query("DIMENSION"):
        override = DimStyleOverride(dim)
        scale = override.get("dimscale", None)
        place = override.get("dimtad", None)
        print(dim.dimtype & 7, point(dim.dxf.defpoint4), point(dim.dxf.defpoint2),
              point(dim.dxf.defpoint3), point(dim.dxf.defpoint), point(dim.dxf.text_midpoint),
              f"{dim.dxf.get('text_rotation', 0.0):.4f}",
              "none" if scale is None else f"{scale:.12g}",
              "none" if place is None else place)


def blocks(args):
    doc = ezdxf.readfile(args[0])
    for dim in doc.modelspace().query("DIMENSION"):
        block = dim.get_geometry_block()
        print("DIMENSION", "none" if block is None else len(block))
    print("BLOCKS", sum(1 for block in doc.blocks if block.name.upper().startswith("*D")))


if __name__ == "__main__":
    {"read": read, "picture": picture, "angular": angular, "blocks": blocks}[sys.argv[1]](
        sys.argv[2:])
