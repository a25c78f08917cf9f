#!/usr/bin/python3
"""Writes the reference tables of the point-in-polygon tests, judged by shapely.

Run from this folder after changing it: /usr/bin/python3 make_polygon_tables.py
polygons.txt lists the vertices of each outline in order (the last joined back to the first);
polygon_points.txt lists test points with shapely's verdict: covered (inside or on the
outline) and whether the point lies on the outline. Vertices are multiples of 1/4 and points on
edges are quarter steps along them, so both are exact in binary and lie exactly on the outline.
Other points keep clear of the outline, so the verdict does not hang on rounding.
"""
import numpy as np
from shapely.geometry import Point, Polygon

rng = np.random.default_rng(20240716)
CLEARANCE = 1e-3

# (convex, vertices)
POLYGONS = [
    (True, [(0, 0), (1, 0), (0, 1)]),
    (True, [(0, 0), (2, 0), (2, 2), (0, 2)]),
    (False, [(0, 0), (2, 0), (2, 1), (1, 1), (1, 2), (0, 2)]),
    # Rays from inside pass exactly through its left and right corners.
    (True, [(0, -2), (2, 0), (0, 2), (-2, 0)]),
    (False, [(0, 4), (1, 1.25), (3.75, 1.25), (1.5, -0.5), (2.5, -3.25), (0, -1.5),
             (-2.5, -3.25), (-1.5, -0.5), (-3.75, 1.25), (-1, 1.25)]),
    (True, [(2, 0), (4, 1), (4, 3), (2, 4), (0, 3), (0, 1)]),
    # A comb: many vertices share the heights 1 and 4.
    (False, [(0, 0), (6, 0), (6, 4), (5, 4), (5, 1), (4, 1), (4, 4), (3, 4), (3, 1), (2, 1),
             (2, 4), (1, 4), (1, 1), (0, 1)]),
    # A vertex in the middle of a straight edge.
    (True, [(0, 0), (2, 0), (4, 0), (4, 4), (0, 4)]),
    # Clockwise.
    (True, [(0, 0), (0, 2), (2, 2), (2, 0)]),
]


def cases(polygon, vertices):
    shape = Polygon(vertices)
    xs = [v[0] for v in vertices]
    ys = [v[1] for v in vertices]
    points = []
    # On the outline: the vertices and quarter steps along every edge.
    for i, v in enumerate(vertices):
        w = vertices[(i + 1) % len(vertices)]
        points.append(v)
        for k in (1, 2, 3):
            points.append((v[0] + k * (w[0] - v[0]) / 4, v[1] + k * (w[1] - v[1]) / 4))
    # Clear of it: at the heights of the vertices, where crossing counts go wrong most easily,
    # and anywhere around.
    free = [(rng.uniform(min(xs) - 1, max(xs) + 1), y) for y in ys for _ in range(4)]
    free += [(rng.uniform(min(xs) - 1, max(xs) + 1), rng.uniform(min(ys) - 1, max(ys) + 1))
             for _ in range(40)]
    points += [p for p in free if shape.exterior.distance(Point(p)) > CLEARANCE]
    rows = []
    for p in points:
        on_outline = shape.exterior.distance(Point(p)) == 0
        rows.append((polygon, p[0], p[1], int(shape.covers(Point(p))), int(on_outline)))
    return rows


with open("polygons.txt", "w") as out:
    out.write("# polygon convex x y\n# vertices in order\n")
    for index, (convex, vertices) in enumerate(POLYGONS):
        for x, y in vertices:
            out.write("%d %d %.17g %.17g\n" % (index, int(convex), x, y))

with open("polygon_points.txt", "w") as out:
    out.write("# polygon x y covered onOutline\n# covered and onOutline as shapely answers\n")
    for index, (_, vertices) in enumerate(POLYGONS):
        for row in cases(index, vertices):
            out.write("%d %.17g %.17g %d %d\n" % row)
