"""Checks the ground marks collected along a straight-segment path over the TIN that
faces_oracle.py wrote: every place where the path crosses a face side (shapely) has a
crossing mark there, every crossing mark lies at such a place or at a path vertex, and each
mark's height is numpy's plane solve of a face that holds it.

Arguments: the drawing, then a JSON file with the path's vertices and the marks."""
import json
import sys

import numpy
import ezdxf
from shapely.geometry import LineString, Point, Polygon

sys.path.insert(0, __file__.rsplit("/", 1)[0])
from faces_oracle import height, triangles  # noqa: E402


def main(drawing, checks_path):
    with open(checks_path, encoding="utf-8") as f:
        checks = json.load(f)
    doc = ezdxf.readfile(drawing)
    path = LineString(checks["path"])
    failures = []
    for layer in ("design", "ground"):
        faces = triangles(doc, layer)
        marks = [m for m in checks["marks"] if m["layer"] == layer]
        crossings = []
        for face in faces:
            boundary = Polygon([(c[0], c[1]) for c in face]).exterior
            hit = path.intersection(boundary)
            for geom in getattr(hit, "geoms", [hit]):
                if isinstance(geom, Point):
                    crossings.append((geom.x, geom.y))
        vertices = [tuple(v) for v in checks["path"]]
        for x, y in crossings:
            if not any(m["kind"] == 4 and abs(m["x"] - x) < 1e-6 and abs(m["y"] - y) < 1e-6
                       for m in marks):
                failures.append(f"{layer}: no crossing mark at {x}, {y}")
        for m in marks:
            p = (m["x"], m["y"])
            if m["kind"] == 4 and not any(abs(p[0] - x) < 1e-6 and abs(p[1] - y) < 1e-6
                                          for x, y in crossings + vertices):
                failures.append(f"{layer}: crossing mark off every side at {p}")
            if not any(abs(height(p, face) - m["z"]) < 1e-6 for face in faces
                       if Polygon([(c[0], c[1]) for c in face]).buffer(1e-7).covers(Point(p))):
                failures.append(f"{layer}: height {m['z']} at {p} on no face")
    for failure in failures[:20]:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
