"""What ezdxf reads of the modeler bodies in a drawing: for each 3DSOLID, BODY and surface of
model space, its handle, kind, the volume its faceted mesh encloses, its bounding box, and
whether its data is binary (in the file's store). Fails when ezdxf's audit finds errors in the
drawing.

    body_measures.py FILE    one body a line:
                             handle kind volume xmin ymin zmin xmax ymax zmax binary
"""

import sys

import ezdxf
import numpy
from ezdxf.acis import api as acis


def volume(mesh):
    """The signed volume the closed mesh encloses, each face fanned into triangles."""
    points = numpy.array([tuple(v) for v in mesh.vertices], dtype=float)
    total = 0.0
    for face in mesh.faces:
        a = points[face[0]]
        for b, c in zip(points[list(face[1:-1])], points[list(face[2:])]):
            total += numpy.dot(a, numpy.cross(b, c))
    return total / 6.0


def main(path):
    doc = ezdxf.readfile(path)
    errors = doc.audit().errors
    for error in errors:
        print(f"audit error {error.code}: {error.message}", file=sys.stderr)
    for entity in doc.modelspace():
        if entity.dxftype() not in ("3DSOLID", "BODY", "SURFACE", "EXTRUDEDSURFACE",
                                    "REVOLVEDSURFACE"):
            continue
        bodies = acis.load_dxf(entity)
        meshes = [m for body in bodies for m in acis.mesh_from_body(body)]
        vertices = [tuple(v) for m in meshes for v in m.vertices]
        measure = sum(volume(m) for m in meshes)
        if vertices:
            low = numpy.min(numpy.array(vertices), axis=0)
            high = numpy.max(numpy.array(vertices), axis=0)
        else:
            low = high = numpy.zeros(3)
        numbers = " ".join(f"{x:.6f}" for x in [measure, *low, *high])
        print(entity.dxf.handle, entity.dxftype(), numbers, int(entity.has_binary_data))
    sys.exit(1 if errors else 0)


if __name__ == "__main__":
    main(sys.argv[1])
