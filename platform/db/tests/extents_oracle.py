"""Entities of the kinds the layer keeps as another program's groups, written by ezdxf, and the
boxes ezdxf measures for them.

  make OUT      writes the drawing
  measure IN    prints each model-space entity's handle, kind and box (min x y z, max x y z),
                one line each"""

import os
import sys

import ezdxf
from ezdxf import bbox

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from dxf_oracle import add_callout  # noqa: E402


def make(out):
    doc = ezdxf.new("R2018", setup=True)
    msp = doc.modelspace()
    msp.add_solid([(0, 0), (4, 0), (0, 3), (4, 3)])
    # A plane tilted about X: the corners are in its own coordinates.
    msp.add_solid([(1, 1), (5, 1), (1, 4)],
                  dxfattribs={"extrusion": (0, -0.6, 0.8), "elevation": 2})
    msp.add_trace([(10, 0), (14, 0), (10, 2), (14, 2)])
    msp.add_mline([(0, 10), (10, 10), (10, 15)], dxfattribs={"scale_factor": 2})
    msp.add_mline([(20, 10), (30, 20)], dxfattribs={"scale_factor": 0.5, "justification": 1})
    with msp.add_mesh().edit_data() as data:
        data.vertices = [(0, 20, 0), (3, 20, 0), (3, 23, 1), (0, 23, 1)]
        data.faces = [(0, 1, 2, 3)]
    face = msp.add_polyface()
    face.append_face([(10, 20, 0), (14, 20, 0), (14, 24, 1), (10, 24, 1)])
    grid = msp.add_polymesh(size=(2, 3))
    for m in range(2):
        for n in range(3):
            grid.set_mesh_vertex((m, n), (20 + m * 3, 20 + n * 2, m + n))
    helix = msp.add_helix(radius=2, pitch=1, turns=3)
    helix.dxf.axis_base_point = (40, 0, 0)
    add_callout(msp)
    doc.saveas(out)


def measure(source):
    doc = ezdxf.readfile(source)
    for entity in doc.modelspace():
        box = bbox.extents([entity])
        if not box.has_data:
            continue
        values = [*box.extmin, *box.extmax]
        print(entity.dxf.handle, entity.dxftype(), " ".join(repr(v) for v in values))


def main():
    if sys.argv[1] == "make":
        make(sys.argv[2])
    else:
        measure(sys.argv[2])
    return 0


if __name__ == "__main__":
    sys.exit(main())
