"""Checks the marks on a reference segment and triangle against shapely's intersections and
numpy's interpolation. The cases are in general position (no path point on a reference
edge), where every crossing is one point.

Segment: each path segment that crosses the reference gives its crossing, the mark
interpolated by plan distance from the lower end. Triangle: each path segment's crossings
with the edges p1-p2, p2-p3, p3-p1 in turn, then the path points inside, all on the plane
through the corners."""
import sys

import numpy as np
from shapely.geometry import LineString, Point, Polygon

from oracle_cases import check_cases


def plane_z(p1, p2, p3, x, y):
    a = np.array([[p[0], p[1], 1.0] for p in (p1, p2, p3)])
    c = np.linalg.solve(a, np.array([p[2] for p in (p1, p2, p3)]))
    return c[0] * x + c[1] * y + c[2]


def segment_marks(p1, p2, path):
    low, high = (p2, p1) if p1[2] >= p2[2] else (p1, p2)
    d = np.hypot(high[0] - low[0], high[1] - low[1])
    ref = LineString([p1[:2], p2[:2]])
    out = []
    for a, b in zip(path, path[1:]):
        cut = ref.intersection(LineString([a, b]))
        if cut.is_empty:
            continue
        t = np.hypot(cut.x - low[0], cut.y - low[1])
        out.append([cut.x, cut.y, float(np.interp(t, [0.0, d], [low[2], high[2]]))])
    return out


def triangle_marks(p1, p2, p3, path):
    out = []
    edges = [(p1, p2), (p2, p3), (p3, p1)]
    for a, b in zip(path, path[1:]):
        for e0, e1 in edges:
            cut = LineString([e0[:2], e1[:2]]).intersection(LineString([a, b]))
            if not cut.is_empty:
                out.append([cut.x, cut.y, plane_z(p1, p2, p3, cut.x, cut.y)])
    shape = Polygon([p1[:2], p2[:2], p3[:2]])
    for q in path:
        if shape.covers(Point(q)):
            out.append([q[0], q[1], plane_z(p1, p2, p3, q[0], q[1])])
    return out


def expected_marks(case):
    ref = case["reference"]
    if len(ref) == 2:
        return segment_marks(*ref, case["path"])
    return triangle_marks(*ref, case["path"])


def agrees(case, expected):
    ours = case["marks"]
    return len(expected) == len(ours) and (not ours or np.allclose(expected, ours, atol=1e-7))


if __name__ == "__main__":
    sys.exit(check_cases(sys.argv[1], expected_marks, agrees))
