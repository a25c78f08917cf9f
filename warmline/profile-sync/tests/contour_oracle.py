"""Where records stand along a profile's contour, as shapely and numpy find it.

Reads one case as JSON from the file given ({"contour": [[x, y], ...], "scale": n,
"stations": [s, ...], "points": [[x, y], ...]}) and prints, one line each (%.9f):
"at x y" for every station's contour point (interpolate at s × 1000 / n; "beyond" past the
end), "station s" for every point's station (project, n × d / 1000; "off" for a point more
than 1e-9 from the contour), then "leg m" for every leg's length in metres (hypot) and
"turn a" for every turn between two legs (signed, counter-clockwise positive: arctan2 of the
legs' cross and dot products).
"""
import json
import sys

import numpy as np
from shapely.geometry import LineString, Point

case = json.load(open(sys.argv[1], encoding="utf-8"))
contour = LineString(case["contour"])
n = case["scale"]
for station in case["stations"]:
    d = station * 1000.0 / n
    if d > contour.length + 1e-9:
        print("beyond")
        continue
    p = contour.interpolate(d)
    print(f"at {p.x:.9f} {p.y:.9f}")
for x, y in case["points"]:
    point = Point(x, y)
    if contour.distance(point) > 1e-9:
        print("off")
        continue
    print(f"station {n * contour.project(point) / 1000.0:.9f}")
points = np.array(case["contour"], dtype=float)
legs = np.diff(points, axis=0)
for dx, dy in legs:
    print(f"leg {np.hypot(dx, dy) * n / 1000.0:.9f}")
for u, v in zip(legs[:-1], legs[1:]):
    print(f"turn {np.arctan2(u[0] * v[1] - u[1] * v[0], np.dot(u, v)):.9f}")
