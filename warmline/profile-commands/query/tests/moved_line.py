"""A line for the profile move tests, written and read back with ezdxf.

add SOURCE OUT X1 Y1 X2 Y2 LOCKED: the drawing with a line on layer "Перемещаемые", the
layer locked when LOCKED is 1.
read DXF: "x1 y1 x2 y2 locked" of that line and its layer.
"""

import sys

import ezdxf

LAYER = "Перемещаемые"


def add(args):
    source, out = args[:2]
    x1, y1, x2, y2 = (float(a) for a in args[2:6])
    doc = ezdxf.readfile(source)
    layer = doc.layers.add(LAYER)
    if args[6] == "1":
        layer.lock()
    doc.modelspace().add_line((x1, y1), (x2, y2), dxfattribs={"layer": LAYER})
    doc.saveas(out)


def read(args):
    doc = ezdxf.readfile(args[0])
    if doc.audit().has_errors:
        sys.exit("the drawing does not pass the audit")
    lines = doc.modelspace().query(f'LINE[layer=="{LAYER}"]')
    if len(lines) != 1:
        sys.exit(f"{len(lines)} lines on the layer")
    start, end = lines[0].dxf.start, lines[0].dxf.end
    locked = int(doc.layers.get(LAYER).is_locked())
    print(f"{start.x:.9f} {start.y:.9f} {end.x:.9f} {end.y:.9f} {locked}")


if __name__ == "__main__":
    {"add": add, "read": read}[sys.argv[1]](sys.argv[2:])
