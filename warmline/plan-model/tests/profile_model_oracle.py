"""Stations and turns of a picked path as shapely and atan2 give them.

Reads cases as JSON from the file given (a list of {"path": [[x, y], ...], "segments":
[[sx, sy, ex, ey], ...] in path order, "scale": n}) and prints, per case, each segment's
profile start and end stations in the path's direction ("%.6f %.6f"), then each turn between
consecutive path legs ("turn %.9f", left positive, in (-pi, pi]), and a blank line.
"""
import json
import math
import sys

from shapely.geometry import LineString, Point


def main():
    with open(sys.argv[1], encoding="utf-8") as source:
        cases = json.load(source)
    for case in cases:
        line = LineString(case["path"])
        metres = case["scale"] / 1000.0
        for sx, sy, ex, ey in case["segments"]:
            start = line.project(Point(sx, sy)) * metres
            end = line.project(Point(ex, ey)) * metres
            print("%.6f %.6f" % (min(start, end), max(start, end)))
        path = case["path"]
        for a, b, c in zip(path, path[1:], path[2:]):
            u = (b[0] - a[0], b[1] - a[1])
            v = (c[0] - b[0], c[1] - b[1])
            turn = math.atan2(u[0] * v[1] - u[1] * v[0], u[0] * v[0] + u[1] * v[1])
            print("turn %.9f" % turn)
        print()


main()
