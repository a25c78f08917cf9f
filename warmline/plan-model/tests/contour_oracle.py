"""The pipe contour of one trace edge as numpy computes it from the profile's segments.

Reads cases as JSON from the file given (a list of {"segments": [[ps, zs, pe, ze], ...],
"compensators": [[station, elevation, width, height, side, type], ...], "first": [x, y],
"edge": [x, y], "direction": [x, y], "from": d0, "to": d1, "scale": n}) and prints each
contour's points, one "x y z" line each (%.9f), with a blank line after every case.
"""
import json
import sys

import numpy as np

SLACK = 1e-6
STEP = 0.001


def turned(vector, angle):
    c, s = np.cos(angle), np.sin(angle)
    return np.array([c * vector[0] - s * vector[1], s * vector[0] + c * vector[1]])


def unit(vector):
    return vector / np.linalg.norm(vector)


def loop(comp, case, profile, s0):
    station, elevation, width, height, side, _ = comp
    first, k = np.array(case["first"]), 1000.0 / case["scale"]
    u = unit(np.array(case["edge"]))
    plan = lambda s: first + u * (s - s0) * k
    n = unit(np.array(profile))
    s1, z1 = station - n[0] * width / 2, elevation - n[1] * width / 2
    s2, z2 = station + n[0] * width / 2, elevation + n[1] * width / 2
    angle = np.pi / 2 if side in (0, 1) else -np.pi / 2
    if side in (0, 2):
        out = turned(unit(np.array(case["direction"])), angle) * height * k
        legs = [(plan(s1), z1), (plan(s1) + out, z1), (plan(s2) + out, z2), (plan(s2), z2)]
    else:
        q = unit(turned(n, angle))
        legs = [(plan(s1), z1), (plan(s1 + q[0] * height), z1 + q[1] * height),
                (plan(s2 + q[0] * height), z2 + q[1] * height), (plan(s2), z2)]
    return [np.array([p[0], p[1], z]) for p, z in legs]


def contour(case):
    n = case["scale"]
    s0, s1 = case["from"] * n / 1000.0, case["to"] * n / 1000.0
    first, k = np.array(case["first"]), 1000.0 / n
    u = unit(np.array(case["edge"]))
    plan = lambda s: first + u * (s - s0) * k
    links = {}
    for ps, zs, pe, ze in case["segments"]:
        if not (s0 <= ps + SLACK and pe - SLACK <= s1):
            continue
        points = [np.array([*plan(ps), zs])]
        chosen = {}
        for comp in case["compensators"]:
            if comp[5] == 0 and ps <= comp[0] + SLACK and comp[0] - SLACK <= pe:
                chosen[comp[0]] = comp
        for station in sorted(chosen):
            points += loop(chosen[station], case, (pe - ps, ze - zs), s0)
        points.append(np.array([*plan(pe), ze]))
        for i, p in enumerate(points):
            following = [q for q in points[i + 1:] if np.linalg.norm(q - p) >= STEP]
            if following:
                links[tuple(p)] = tuple(following[0])
    at_first = lambda p: abs(p[0] - first[0]) < SLACK and abs(p[1] - first[1]) < SLACK
    order = sorted(links)
    start = next((p for p in order if at_first(p) and at_first(links[p])), None)
    if start is None:
        starts = [p for p in order if at_first(p)]
        start = starts[-1] if starts else None
    if start is None:
        return []
    result = [start, links.pop(start)]
    while True:
        nxt = next((p for p in sorted(links)
                    if np.linalg.norm(np.array(p) - np.array(result[-1])) < SLACK), None)
        if nxt is None:
            return result
        result.append(links.pop(nxt))


for case in json.load(open(sys.argv[1])):
    for x, y, z in contour(case):
        print(f"{x:.9f} {y:.9f} {z:.9f}")
    print()
