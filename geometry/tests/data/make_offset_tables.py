#!/usr/bin/python3
"""Writes the reference table of the offset-line tests, judged by shapely (GEOS).

Run from this folder after changing it: /usr/bin/python3 make_offset_tables.py
offset_lines.txt lists per case its distance and points (case, distance, role, x, y), role 0
for the line's vertices, 1 for GEOS's left offset line and 2 for its right one. The offsets are
GEOS single-sided offset curves with mitre joins (shapely's parallel_offset, join style mitre,
with a mitre limit high enough never to bevel). Only simple lines are kept: every segment is
long enough for the mitres of its two corners, no corner is nearly straight or a turn back,
and line and offsets do not cross themselves, so GEOS keeps one offset point per vertex.
"""
import math

import numpy as np
from shapely.geometry import JOIN_STYLE, LineString, Point

rng = np.random.default_rng(20261218)

HAND = [
    ([(0, 0), (10, 0)], 1.0),
    ([(0, 0), (10, 5)], 1.0),
    ([(3, 7), (-2, -4)], 0.5),
    ([(0, 0), (10, 0), (10, 10)], 1.0),
    ([(0, 0), (10, 0), (10, -10)], 2.0),
    ([(0, 0), (10, 0), (10, -10), (20, -5)], 1.0),
    ([(0, 0), (5, 5), (10, 0), (15, 5), (20, 0)], 0.75),
    ([(0, 0), (10, 0), (4, 6)], 0.5),
    ([(-5, 2), (-5, 12), (7, 12), (7, 3)], 1.25),
]


def offsets(points, distance):
    line = LineString(points)
    result = []
    for side in ("left", "right"):
        curve = line.parallel_offset(distance, side, join_style=JOIN_STYLE.mitre,
                                     mitre_limit=1e6)
        if curve.geom_type != "LineString" or len(curve.coords) != len(points):
            return None
        coords = list(curve.coords)
        # Some GEOS versions give the right side backwards; the first point lies at the
        # distance from the line's start.
        if abs(Point(coords[0]).distance(Point(points[0])) - distance) > 1e-9:
            coords.reverse()
        if not LineString(coords).is_simple:
            return None
        result.append(coords)
    return result


def random_line():
    count = int(rng.integers(3, 8))
    heading = rng.uniform(0, 2 * math.pi)
    points = [tuple(rng.uniform(-50, 50, 2))]
    for i in range(count - 1):
        if i > 0:
            turn = math.radians(rng.uniform(15, 120)) * rng.choice([-1, 1])
            heading += turn
        length = rng.uniform(4, 15)
        x, y = points[-1]
        points.append((x + length * math.cos(heading), y + length * math.sin(heading)))
    return points, float(rng.uniform(0.25, 1.5))


def main():
    cases = list(HAND)
    while len(cases) < len(HAND) + 40:
        points, distance = random_line()
        if LineString(points).is_simple:
            cases.append((points, distance))
    with open("offset_lines.txt", "w") as out:
        out.write("# case distance role x y\n# role 0 line, 1 GEOS left, 2 GEOS right\n")
        for number, (points, distance) in enumerate(cases):
            sides = offsets(points, distance)
            if sides is None:
                continue
            for role, coords in enumerate([points] + sides):
                for x, y in coords:
                    out.write(f"{number} {distance!r} {role} {x!r} {y!r}\n")


main()
