"""Reads a drawing with the 3D faces of a terrain surface made from points, audits it, and
checks the faces against scipy's Delaunay triangulation (Qhull) of the same points. Where
four or more points lie on one circle either triangulation may split them: faces that differ
from scipy's pass when they are as many, cover the same area and leave every circle empty.

Arguments: the drawing, then a JSON file with the layer and the points [x, y, z]."""
import json
import sys

import ezdxf
import numpy
from scipy.spatial import Delaunay


def corner_key(point):
    return (round(point[0], 9), round(point[1], 9), round(point[2], 9))


def area(face):
    (ax, ay), (bx, by), (cx, cy) = [(p[0], p[1]) for p in face]
    return abs((bx - ax) * (cy - ay) - (by - ay) * (cx - ax)) / 2.0


def circle_holds(face, point):
    """Whether the point lies strictly inside the circle through the face's corners."""
    corners = sorted(face)
    (ax, ay), (bx, by), (cx, cy) = [(p[0] - point[0], p[1] - point[1]) for p in corners]
    det = ((ax * ax + ay * ay) * (bx * cy - cx * by) - (bx * bx + by * by) * (ax * cy - cx * ay)
           + (cx * cx + cy * cy) * (ax * by - bx * ay))
    (px, py), (qx, qy), (rx, ry) = [(p[0], p[1]) for p in corners]
    orientation = (qx - px) * (ry - py) - (qy - py) * (rx - px)
    return det * (1.0 if orientation > 0 else -1.0) > 1e-9


def another_delaunay(ours, theirs, points):
    if len(ours) != len(theirs):
        return False
    if abs(sum(map(area, ours)) - sum(map(area, theirs))) > 1e-9 * max(1.0, sum(map(area, theirs))):
        return False
    return not any(circle_holds(face, point) for face in ours for point in points)


def main(drawing, checks_path):
    with open(checks_path, encoding="utf-8") as f:
        checks = json.load(f)
    doc = ezdxf.readfile(drawing)
    auditor = doc.audit()
    if auditor.has_errors:
        print("audit:", [str(e.message) for e in auditor.errors])
        return 1
    ours = set()
    for face in doc.modelspace().query("3DFACE"):
        if face.dxf.layer != checks["layer"]:
            print("face on layer", face.dxf.layer)
            return 1
        corners = [face.dxf.vtx0, face.dxf.vtx1, face.dxf.vtx2]
        if corner_key(face.dxf.vtx3) != corner_key(face.dxf.vtx2):
            print("a fourth corner of its own:", face.dxf.vtx3)
            return 1
        ours.add(frozenset(corner_key(c) for c in corners))
    points = numpy.array(checks["points"], dtype=float)
    theirs = {frozenset(corner_key(points[i]) for i in simplex)
              for simplex in Delaunay(points[:, :2]).simplices}
    if ours != theirs and not another_delaunay(ours, theirs, [tuple(p) for p in points]):
        print("faces:", len(ours), "scipy:", len(theirs))
        print("only ours:", list(ours - theirs)[:5])
        print("only scipy:", list(theirs - ours)[:5])
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
