#!/usr/bin/env python3
"""Where the imported utility lines cross the trace segments, by shapely.

Usage: topo_crossings.py CASE_JSON
CASE_JSON holds "traces" ([x1, y1, x2, y2] each) and "lines" (lists of [x, y]). Prints, as
JSON, for every line and then every trace in order, the crossing points sorted by x then y.
"""
import json
import sys

from shapely.geometry import LineString, MultiPoint, Point


def points(geometry):
    if geometry.is_empty:
        return []
    if isinstance(geometry, Point):
        return [[geometry.x, geometry.y]]
    if isinstance(geometry, MultiPoint):
        return [[p.x, p.y] for p in geometry.geoms]
    raise ValueError(f"not a crossing: {geometry.wkt}")


def main(path):
    with open(path, encoding="utf-8") as f:
        case = json.load(f)
    crossings = []
    for line in case["lines"]:
        if len(line) < 2 or LineString(line).length < 1e-6:
            continue
        for x1, y1, x2, y2 in case["traces"]:
            crossings += sorted(points(LineString(line).intersection(
                LineString([(x1, y1), (x2, y2)]))))
    print(json.dumps(crossings))


if __name__ == "__main__":
    main(sys.argv[1])
