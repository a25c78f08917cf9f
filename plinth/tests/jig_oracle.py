"""Checks what the jigs placed in a drawing that cadhost saved: the block references
(insertion through ezdxf's own UCS, scale, rotation, attributes), the plan polyline's
points, and the bulges of the line-and-arc polyline against the tangent-arc formula
computed with numpy.

usage: jig_oracle.py DRAWING.dxf CHECKS.json
"""
import json
import math
import sys

import ezdxf
import numpy as np
from ezdxf.math import UCS, Vec3


def near(a, b, tolerance=1e-9):
    return all(abs(x - y) <= tolerance for x, y in zip(a, b))


def ucs_of(spec):
    angle = math.radians(spec["angle"])
    ux = Vec3(math.cos(angle), math.sin(angle), 0)
    return UCS(origin=spec["origin"], ux=ux, uy=Vec3(0, 0, 1).cross(ux))


def tangent_arc_bulges(points, kinds):
    """The bulge of each segment: 0 for a line; for an arc, tan(phi / 2) with phi the signed
    angle from the direction arriving at its start (the X axis at the first vertex) to its
    chord."""
    points = np.asarray(points, dtype=float)
    bulges, arriving = [], np.array([1.0, 0.0])
    for i, kind in enumerate(kinds):
        chord = points[i + 1] - points[i]
        bulge = 0.0
        if kind == "arc":
            phi = math.atan2(np.cross(arriving, chord), np.dot(arriving, chord))
            bulge = math.tan(phi / 2)
        # An arc leaves its end turned from its chord by half its included angle.
        turn = 2 * math.atan(bulge)
        c, s = math.cos(turn), math.sin(turn)
        arriving = np.array([[c, -s], [s, c]]) @ (chord / np.linalg.norm(chord))
        bulges.append(bulge)
    return bulges


def main():
    drawing, checks_file = sys.argv[1], sys.argv[2]
    with open(checks_file, encoding="utf-8") as f:
        checks = json.load(f)
    doc = ezdxf.readfile(drawing)
    problems = [str(e.message) for e in doc.audit().errors]
    msp = doc.modelspace()

    inserts = sorted(msp.query("INSERT"), key=lambda e: tuple(e.dxf.insert))
    expected = []
    for block in checks["blocks"]:
        ucs = ucs_of(block["ucs"])
        expected.append((ucs.to_wcs(Vec3(block["pick"])), block))
    expected.sort(key=lambda item: tuple(item[0]))
    if len(inserts) != len(expected):
        problems.append(f"{len(inserts)} references, expected {len(expected)}")
    for insert, (position, block) in zip(inserts, expected):
        where = f"reference at {tuple(insert.dxf.insert)}"
        if not near(insert.dxf.insert, position):
            problems.append(f"{where}: expected at {tuple(position)}")
        scale = block["scale"]
        if not near((insert.dxf.xscale, insert.dxf.yscale, insert.dxf.zscale), (scale,) * 3):
            problems.append(f"{where}: scale {insert.dxf.xscale}, expected {scale}")
        if abs(insert.dxf.rotation - block["ucs"]["angle"]) > 1e-9:
            problems.append(f"{where}: rotation {insert.dxf.rotation}")
        attributes = {a.dxf.tag: (a.dxf.text, a.dxf.insert) for a in insert.attribs}
        wanted = {tag: (text, position + Vec3(offset))
                  for tag, (text, offset) in block.get("attributes", {}).items()}
        if set(attributes) != set(wanted):
            problems.append(f"{where}: attributes {sorted(attributes)}, expected {sorted(wanted)}")
        for tag, (text, at) in wanted.items():
            if tag in attributes and (attributes[tag][0] != text or
                                      not near(attributes[tag][1], at)):
                problems.append(f"{where}: attribute {tag} {attributes[tag]}, expected {text} at {tuple(at)}")

    polylines = list(msp.query("LWPOLYLINE"))
    if len(polylines) != len(checks["polylines"]):
        problems.append(f"{len(polylines)} polylines, expected {len(checks['polylines'])}")
    for polyline, wanted in zip(polylines, checks["polylines"]):
        points = [tuple(p) for p in polyline.get_points("xyb")]
        if len(points) != len(wanted["points"]) or not all(
                near(p[:2], q) for p, q in zip(points, wanted["points"])):
            problems.append(f"polyline {points}, expected {wanted['points']}")
            continue
        bulges = tangent_arc_bulges(wanted["points"], wanted["kinds"])
        # The jig takes the arriving direction 1e-7 of a segment before the vertex, which
        # after an arc turns it by up to 1e-7 of the arc's angle.
        for i, bulge in enumerate(bulges):
            if abs(points[i][2] - bulge) > 1e-6:
                problems.append(f"segment {i}: bulge {points[i][2]}, expected {bulge}")

    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
