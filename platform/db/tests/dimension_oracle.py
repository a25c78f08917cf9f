"""Independent answers for the dimension tests.

read DXF: each DIMENSION of the model space read with ezdxf, one line each: its kind (the
low bits of its flags), its style name, its measurement, its horizontal direction in degrees
and the DIMLFAC override, or "none" when it carries no override.
picture DXF: each DIMENSION's rotation in degrees, then one line per part of its picture
block: "LINE x1,y1 x2,y2" or "TEXT x,y text", coordinates to four decimals.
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


if __name__ == "__main__":
    {"read": read, "picture": picture}[sys.argv[1]](sys.argv[2:])
