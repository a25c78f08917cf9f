"""Reads the drawing of the plan polyline's self-test with ezdxf, audits it, and checks what
it holds against shapely on the flattened curves: the crossing points of the moved and the
crossing polylines, the closest-point lines, the tangents and the points along the
first-derivative polylines.

usage: plan_selftest_oracle.py DRAWING.dxf CHECKS.json
"""
import json
import sys

import math

import ezdxf
from ezdxf.math import Vec2, bulge_to_arc
from shapely.geometry import LineString, Point

TOL = 1e-3
SAMPLES = 4000


def flat(entity):
    # The arcs sampled on their true circles (ezdxf's own paths stand in Bezier curves).
    vertices = entity.get_points("xyb")
    coords = [(vertices[0][0], vertices[0][1])]
    for (x1, y1, bulge), (x2, y2, _) in zip(vertices[:-1], vertices[1:]):
        if bulge == 0:
            coords.append((x2, y2))
            continue
        center, start, end, radius = bulge_to_arc(Vec2(x1, y1), Vec2(x2, y2), bulge)
        if end < start:
            end += 2 * math.pi
        arc = [(center.x + radius * math.cos(start + (end - start) * i / SAMPLES),
                center.y + radius * math.sin(start + (end - start) * i / SAMPLES))
               for i in range(SAMPLES + 1)]
        if math.dist(arc[0], (x1, y1)) > math.dist(arc[-1], (x1, y1)):
            arc.reverse()
        coords.extend(arc[1:])
    return LineString(coords)


def main():
    doc = ezdxf.readfile(sys.argv[1])
    with open(sys.argv[2], encoding="utf-8") as stream:
        checks = json.load(stream)
    problems = [f"audit: {e.message}" for e in doc.audit().errors]
    msp = doc.modelspace()
    for name in ("Test_line2d_move", "Test_line2d_intersect", "Test_line2d_closest_pnt",
                 "Test_line2d_first_deriv"):
        if not doc.layers.has_entry(name):
            problems.append(f"no layer {name}")
    on = {}
    for entity in msp.query("LWPOLYLINE"):
        on.setdefault(entity.dxf.layer, []).append(entity)
    for layer, count in checks["polylines"].items():
        if len(on.get(layer, [])) != count:
            problems.append(f"{len(on.get(layer, []))} polylines on {layer}, expected {count}")
    points = [Point(p.dxf.location.x, p.dxf.location.y) for p in msp.query("POINT")]

    moved = flat(on["Test_line2d_move"][0])
    crossing = flat(on["Test_line2d_intersect"][0])
    meets = moved.intersection(crossing)
    wanted = [Point(p) for p in getattr(meets, "geoms", [meets])]
    found = [p for p in points if moved.distance(p) < TOL and crossing.distance(p) < TOL]
    if len(found) != len(wanted) or any(min(w.distance(f) for f in found) > TOL for w in wanted):
        problems.append(f"crossings {[(p.x, p.y) for p in found]}, "
                        f"expected {[(p.x, p.y) for p in wanted]}")

    for line in on.get("Test_line2d_closest_pnt", []):
        probe, closest = [Point(v[0], v[1]) for v in line.get_points("xy")]
        if abs(probe.distance(closest) - moved.distance(probe)) > TOL:
            problems.append(f"closest point {closest} of {probe}: "
                            f"{probe.distance(closest)} away, expected {moved.distance(probe)}")

    derived = [flat(e) for e in on["Test_line2d_first_deriv"]]
    courses = [c for c in derived if c.length > 600]
    for tangent in [c for c in derived if c.length <= 600]:
        start = Point(tangent.coords[0])
        if abs(tangent.length - 500) > TOL or min(c.distance(start) for c in courses) > TOL:
            problems.append(f"tangent {list(tangent.coords)}")
    for course in courses:
        along = [p for p in points if course.distance(p) < TOL]
        if len(along) != int(course.length // 100):
            problems.append(f"{len(along)} points along a course of {course.length}")

    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
