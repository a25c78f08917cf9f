"""The passes of a laid pipe around crossed utilities, computed with shapely: the oracle of the
arranger. Reads the ground vertices (station, mark), the route (station, mark), the least cover
over a pipe, then the crossings (station, mark, half the clear span); prints the route after the
passes, each point as station and mark."""

import sys

import numpy as np
from shapely.geometry import LineString, Point


def first_crossing(line, vertical):
    hit = line.intersection(vertical)
    if hit.is_empty:
        return None
    points = [hit] if isinstance(hit, Point) else list(getattr(hit, "geoms", [hit]))
    first = min(points, key=lambda p: line.project(Point(p.coords[0])))
    return first.coords[0]


def set_route_point(route, x, y):
    for i in range(len(route) - 2, -1, -1):
        if abs(route[i][0] - x) < 1e-6:
            route[i] = (x, y)
        elif abs(route[i + 1][0] - x) < 1e-6:
            route[i + 1] = (x, y)
        elif route[i][0] < x < route[i + 1][0]:
            route.insert(i + 1, (x, y))


def main():
    lines = iter(sys.stdin.read().split("\n"))
    read = lambda: [tuple(map(float, next(lines).split())) for _ in range(int(next(lines)))]
    ground = np.array(read())
    route = read()
    min_cover = float(next(lines))
    crossings = read()
    line = LineString(route)
    for x, y, r in crossings:
        above, below = (x, y + r), (x, y - r)
        hit = first_crossing(line, LineString([above, below]))
        if hit is None or not ground[0, 0] <= hit[0] <= ground[-1, 0]:
            continue
        g = np.interp(hit[0], ground[:, 0], ground[:, 1])
        nearer = above if Point(above).distance(Point(hit)) < Point(below).distance(Point(hit)) else below
        set_route_point(route, hit[0], nearer[1] if g - above[1] > min_cover else below[1])
    for x, y in route:
        print(repr(float(x)), repr(float(y)))


main()
