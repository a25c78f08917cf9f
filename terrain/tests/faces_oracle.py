"""The 3D-face drawing of the surface tests, made and checked with ezdxf.

make DRAWING: writes faces on layers "ground" and "design": a TIN from scipy's Delaunay of
    a fixed cloud, each face stored with its fourth corner equal to its third, some with the
    second equal to the first (the face then is corners 0, 2 and 3), and faces of four
    distinct corners, which the model must pass over.
check DRAWING CHECKS: CHECKS holds the layer pool the model found and its marks at points;
    each mark must be the height, by numpy's plane solve, of the first three-cornered face
    of its surface's layer that holds the point, or null where none does."""
import json
import sys

import ezdxf
import numpy
from scipy.spatial import Delaunay


def make(path):
    doc = ezdxf.new("R2010")
    msp = doc.modelspace()
    rng = numpy.random.default_rng(11)
    cloud = rng.uniform(0, 100, size=(60, 2))
    for layer, base in (("ground", 90.0), ("design", 100.0)):
        heights = base + rng.uniform(-3, 3, size=len(cloud))
        for n, (a, b, c) in enumerate(Delaunay(cloud).simplices):
            pa, pb, pc = ((*cloud[i], heights[i]) for i in (a, b, c))
            corners = [pa, pa, pb, pc] if n % 5 == 0 else [pa, pb, pc, pc]
            msp.add_3dface(corners, dxfattribs={"layer": layer})
    msp.add_3dface([(0, 0, 500), (100, 0, 500), (100, 100, 500), (0, 100, 500)],
                   dxfattribs={"layer": "design"})
    msp.add_line((0, 0), (1, 1), dxfattribs={"layer": "lines"})
    doc.saveas(path)


def triangles(doc, layer):
    found = []
    for face in doc.modelspace().query("3DFACE"):
        if face.dxf.layer != layer:
            continue
        v = [numpy.array(face.dxf.get(f"vtx{i}")) for i in range(4)]
        kept = [v[0]] + [v[i] for i in range(1, 4) if numpy.linalg.norm(v[i] - v[i - 1]) > 1e-9]
        if len(kept) == 3:
            found.append(kept)
    return found


def inside(p, a, b, c):
    def side(u, w):
        return (w[0] - u[0]) * (p[1] - u[1]) - (p[0] - u[0]) * (w[1] - u[1])
    s = [side(a, b), side(b, c), side(c, a)]
    return not (min(s) < 0 < max(s))


def height(p, face):
    a, b, c = face
    m = numpy.array([[a[0], a[1], 1], [b[0], b[1], 1], [c[0], c[1], 1]])
    k = numpy.linalg.solve(m, numpy.array([a[2], b[2], c[2]]))
    return k[0] * p[0] + k[1] * p[1] + k[2]


def check(path, checks_path):
    with open(checks_path, encoding="utf-8") as f:
        checks = json.load(f)
    doc = ezdxf.readfile(path)
    if checks["pool"] != ["design", "ground"]:
        print("pool", checks["pool"])
        return 1
    faces = {layer: triangles(doc, layer) for layer in ("design", "ground")}
    failures = 0
    for mark in checks["marks"]:
        p = (mark["x"], mark["y"])
        holder = next((f for f in faces[mark["layer"]] if inside(p, *f)), None)
        expected = None if holder is None else height(p, holder)
        got = mark["mark"]
        if (expected is None) != (got is None) or (got is not None and abs(got - expected) > 1e-6):
            print("at", p, mark["layer"], "expected", expected, "got", got)
            failures += 1
    return 1 if failures else 0


if __name__ == "__main__":
    if sys.argv[1] == "make":
        make(sys.argv[2])
    else:
        sys.exit(check(sys.argv[2], sys.argv[3]))
