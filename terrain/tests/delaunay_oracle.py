"""Checks a plan triangulation against scipy's Delaunay (Qhull) on the same points.

The JSON file holds the points and the triangles as index triples; points in general
position have one Delaunay triangulation, so the two sets of triangles must be equal."""
import json
import sys

import numpy
from scipy.spatial import Delaunay


def main(path):
    with open(path, encoding="utf-8") as f:
        checks = json.load(f)
    points = numpy.array(checks["points"], dtype=float)
    ours = {tuple(sorted(t)) for t in checks["triangles"]}
    theirs = {tuple(sorted(int(i) for i in t)) for t in Delaunay(points).simplices}
    if len(ours) != len(checks["triangles"]):
        print("repeated triangles")
        return 1
    if ours != theirs:
        print("only ours:", sorted(ours - theirs)[:10])
        print("only scipy:", sorted(theirs - ours)[:10])
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
