#!/usr/bin/python3
"""Nodes profile lines with GEOS (through shapely) and writes where each one is split.

Input file: a line "common x0 y0 x1 y1 ..." with the plan line the profiles are measured
along, then one line "profile d0 h0 d1 h1 ..." per profile (distance along the common line
and height at each vertex). Output: one line "index x y z" per split point of a profile, the
plan position of the point on the common line and its height: every node of the noded
linework that lies on the profile and is not already one of its vertices.
"""
import sys

from shapely.geometry import LineString, MultiLineString, Point
from shapely.ops import unary_union

EPS = 1e-7


def pairs(values):
    numbers = [float(v) for v in values]
    return list(zip(numbers[0::2], numbers[1::2]))


def main(path):
    common = None
    profiles = []
    with open(path) as source:
        for line in source:
            fields = line.split()
            if not fields:
                continue
            if fields[0] == "common":
                common = LineString(pairs(fields[1:]))
            elif fields[0] == "profile":
                profiles.append(pairs(fields[1:]))
    noded = unary_union(MultiLineString([LineString(p) for p in profiles]))
    pieces = noded.geoms if hasattr(noded, "geoms") else [noded]
    nodes = {}
    for piece in pieces:
        for end in (piece.coords[0], piece.coords[-1]):
            nodes[(round(end[0], 6), round(end[1], 6))] = end
    for index, profile in enumerate(profiles):
        shape = LineString(profile)
        splits = []
        for node in nodes.values():
            point = Point(node)
            if shape.distance(point) > EPS:
                continue
            if any(abs(node[0] - d) < EPS and abs(node[1] - h) < EPS for d, h in profile):
                continue
            plan = common.interpolate(node[0])
            splits.append((plan.x, plan.y, node[1]))
        for x, y, z in sorted(splits):
            print(f"{index} {x:.12f} {y:.12f} {z:.12f}")


if __name__ == "__main__":
    main(sys.argv[1])
