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
make DXF: writes two linear dimensions drawn by ezdxf, an INSERT of the first one's picture
block and an INSERT of an anonymous "*U" block of one line.
anonymous DXF: each anonymous block other than the spaces by its kind ("*D", "*U") and its
number of parts, sorted, then the number of INSERTs of "*D" blocks.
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


def make(args):
    doc = ezdxf.new("R2010")
    msp = doc.modelspace()
    first = msp.add_linear_dim(base=(0, 5), p1=(0, 0), p2=(10, 0)).render()
    msp.add_linear_dim(base=(0, 20), p1=(0, 15), p2=(30, 15)).render()
    msp.add_blockref(first.dimension.dxf.geometry, (50, 0))
    unnamed = doc.blocks.new_anonymous_block("U")
    unnamed.add_line((0, 0), (1, 1))
    msp.add_blockref(unnamed.name, (60, 0))
    doc.saveas(args[0])


def anonymous(args):
    doc = ezdxf.readfile(args[0])
    kinds = sorted(f"{block.name[:2].upper()} {len(block)}" for block in doc.blocks
                   if block.name.startswith("*") and not block.is_any_layout)
    print("\n".join(kinds))
    inserts = doc.modelspace().query("INSERT")
    print("INSERTS", sum(1 for insert in inserts if insert.dxf.name.upper().startswith("*D")))


if __name__ == "__main__":
    {"read": read, "picture": picture, "angular": angular, "blocks": blocks, "make": make,
     "anonymous": anonymous}[sys.argv[1]](
        sys.argv[2:])
