"""Writes a plan whose design surface is made of 3D faces on layers, with ezdxf.

Arguments: the drawing, then one face per argument as "LAYER:x1,y1,z1;x2,y2,z2;x3,y3,z3".

    make_surfaces.py DRAWING FACE..."""

import sys

import ezdxf

doc = ezdxf.new("R2013")
model = doc.modelspace()
for face in sys.argv[2:]:
    layer, corners = face.split(":")
    if layer not in doc.layers:
        doc.layers.add(layer)
    points = [tuple(float(c) for c in corner.split(",")) for corner in corners.split(";")]
    model.add_3dface(points, dxfattribs={"layer": layer})
doc.saveas(sys.argv[1])
