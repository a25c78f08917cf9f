"""Checks the plan predicates of the mark calculation against shapely on small integer
coordinates, where collinear and touching cases are common and the arithmetic is exact:
a point in a triangle is shapely's `covers` (for a triangle of no area: the point lies on
a line through it), two closed segments meet as shapely's `intersects`.

The JSON file holds the cases with our answers."""
import json
import sys

from shapely.geometry import LineString, Point, Polygon


def on_line(p, a, b, c):
    pts = [a, b, c]
    base = next(((u, w) for u in pts for w in pts if u != w), None)
    if base is None:
        return True  # every line runs through a triangle of one point
    (ux, uy), (wx, wy) = base
    return (wx - ux) * (p[1] - uy) - (p[0] - ux) * (wy - uy) == 0


def main(path):
    with open(path, encoding="utf-8") as f:
        checks = json.load(f)
    wrong = []
    for case in checks["points"]:
        p, a, b, c = (tuple(case[k]) for k in ("p", "a", "b", "c"))
        triangle = Polygon([a, b, c])
        expected = on_line(p, a, b, c) if triangle.area == 0 else triangle.covers(Point(p))
        if expected != case["inside"]:
            wrong.append(("point", case, expected))
    for case in checks["segments"]:
        expected = LineString(case["a"]).intersects(LineString(case["b"]))
        if expected != case["meets"]:
            wrong.append(("segments", case, expected))
    for item in wrong[:10]:
        print(item)
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
