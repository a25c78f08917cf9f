"""Where shapely puts the supports of the tests on their lines.

    support_oracle.py order PATH POINTS
        the indices of the points lying on the path (within 1e-6), by their distance along it
        (shapely's project); of points at one distance only the first
    support_oracle.py follow OLD NEW POINT
        the point at the same share of the new line as its projection on the old one, and the
        new line's direction there in radians: "x y angle"

PATH, POINTS, OLD, NEW are JSON lists of [x, y], POINT one [x, y]."""

import json
import math
import sys

from shapely.geometry import LineString, Point


def order(path, points):
    line = LineString(path)
    filed = {}
    for index, point in enumerate(points):
        if line.distance(Point(point)) <= 1e-6:
            filed.setdefault(line.project(Point(point)), index)
    print(" ".join(str(filed[distance]) for distance in sorted(filed)))


def follow(old, new, point):
    share = LineString(old).project(Point(point), normalized=True)
    moved = LineString(new).interpolate(share, normalized=True)
    (x0, y0), (x1, y1) = new[0], new[-1]
    print(f"{moved.x:.12f} {moved.y:.12f} {math.atan2(y1 - y0, x1 - x0):.12f}")


if __name__ == "__main__":
    arguments = [json.loads(argument) for argument in sys.argv[2:]]
    {"order": order, "follow": follow}[sys.argv[1]](*arguments)
