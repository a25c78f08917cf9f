"""Where the site grid puts drawing points, worked out with numpy alone.

Reads JSON on standard input: the UCS (origin, x and y axes, world), the grid (origin,
start numbers, scale N, angle, axis vectors), the plan rotation r of the UCS, and points of
the UCS. Prints, one line per point, the site coordinates of the point and the world point
of those coordinates drawn with rotation r: "a b wx wy".
"""
import json
import sys

import numpy as np

case = json.load(sys.stdin)
ucs_origin = np.array(case["ucs_origin"], dtype=float)
ux = np.array(case["ucs_x"], dtype=float)
uy = np.array(case["ucs_y"], dtype=float)
uz = np.cross(ux, uy)
ucs = np.column_stack([ux, uy, uz])


def to_world(p):
    return ucs_origin + ucs @ np.asarray(p, dtype=float)


def to_ucs(w):
    return np.linalg.solve(ucs, np.asarray(w, dtype=float) - ucs_origin)


k = 1000.0 / case["scale"]
origin = np.array([case["origin"][0], case["origin"][1], 0.0])
start = np.array(case["start"], dtype=float)
gx = np.array(case["axis_x"], dtype=float)
gy = np.array(case["axis_y"], dtype=float)
frame = np.column_stack([k * gx / np.linalg.norm(gx), k * gy / np.linalg.norm(gy),
                         [0.0, 0.0, 1.0]])
phi = case["rotation"] - case["angle"]
turn = np.array([[np.cos(phi), -np.sin(phi)], [np.sin(phi), np.cos(phi)]])
origin_ucs = to_ucs(origin)

for x, y in case["points"]:
    local = np.linalg.solve(frame, to_world([x, y, 0.0]) - origin)
    coords = local[:2] + start
    drawn = origin_ucs[:2] + k * turn @ (coords - start)
    world = to_world([drawn[0], drawn[1], origin_ucs[2]])
    print(f"{coords[0]:.12f} {coords[1]:.12f} {world[0]:.12f} {world[1]:.12f}")
