#!/usr/bin/env python3
"""Reads a borehole from a saved drawing, as another program would.

Usage: borehole_read.py DXF NOTE_HANDLE BX BY HOR VERT HORIZON [TURN]

Prints the note's object code, its stored layers ("ground" elements parsed by xml.etree,
each as name and depth), then every hatch and polyline drawn after the note, with their
vertices as profile positions (station and mark) of a frame turned by TURN degrees from the
x axis (0 unless given).
"""
import math
import os
import re
import sys
import xml.etree.ElementTree as ElementTree

import ezdxf

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../tests"))
from plan_fixture import object_code, read_map  # noqa: E402


def main(drawing, handle, bx, by, hor, vert, horizon, turn="0"):
    bx, by, hor, vert, horizon = (float(v) for v in (bx, by, hor, vert, horizon))
    angle = math.radians(float(turn))

    def position(x, y):
        along = (x - bx) * math.cos(angle) + (y - by) * math.sin(angle)
        up = (y - by) * math.cos(angle) - (x - bx) * math.sin(angle)
        return "%.6f %.6f" % (along / (hor * 1000.0) + 0.0, up / (vert * 1000.0) + horizon + 0.0)

    doc = ezdxf.readfile(drawing)
    if doc.audit().has_errors:
        sys.exit("the drawing does not pass the audit")
    note = doc.entitydb[handle]
    print(f"code {object_code(note)}")
    stored = read_map(note, "WL_ProfBorehole", 2000) or {}
    for element in re.findall(r"<ground\b.*?</ground>", stored.get("BOREHOLE", "")):
        ground = ElementTree.fromstring(element)
        print(f"ground {ground.text} {ground.get('depth')}")
    after = int(handle, 16)
    for entity in doc.modelspace():
        if int(entity.dxf.handle, 16) <= after:
            continue
        if entity.dxftype() == "HATCH":
            points = " ".join(position(v[0], v[1]) for v in entity.paths[0].vertices)
            print(f"hatch {entity.dxf.pattern_name or '-'} {points}")
        elif entity.dxftype() == "LWPOLYLINE":
            print("line " + " ".join(position(x, y) for x, y in entity.vertices()))


if __name__ == "__main__":
    main(*sys.argv[1:])
