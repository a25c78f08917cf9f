"""Curves of every kind a pick must find, as another DXF program writes them.

  make OUT   writes one curve of each kind, each on a layer named after it
  left IN    prints the layers of the entities left in model space, one a line, sorted"""

import sys

import ezdxf


def make(out):
    doc = ezdxf.new("R2010")
    space = doc.modelspace()
    # Each curve passes through the point its case picks in plan, far from the others.
    space.add_line((0, 0, 0), (10, 0, 40), dxfattribs={"layer": "LINE"})
    space.add_polyline3d([(0, 20, 0), (10, 20, 50), (20, 20, -30)],
                         dxfattribs={"layer": "POLYLINE3D"})
    flat = space.add_polyline2d([(0, 40), (10, 40), (10, 50)], dxfattribs={"layer": "POLYLINE2D"})
    flat.dxf.elevation = (0, 0, 7.5)
    # A half circle bulging down from (0,60) to (10,60): its lowest point is (5,55).
    bulged = space.add_polyline2d([(0, 60, 0, 0, 1), (10, 60, 0, 0, 0)], format="xyseb",
                                  dxfattribs={"layer": "BULGED"})
    bulged.dxf.elevation = (0, 0, -3)
    space.add_lwpolyline([(0, 80), (10, 80)], dxfattribs={"layer": "LWPOLYLINE", "elevation": 4})
    doc.saveas(out)


def left(path):
    doc = ezdxf.readfile(path)
    for layer in sorted(entity.dxf.layer for entity in doc.modelspace()):
        print(layer)


if __name__ == "__main__":
    {"make": make, "left": left}[sys.argv[1]](*sys.argv[2:])
