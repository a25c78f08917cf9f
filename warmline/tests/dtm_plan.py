"""Terrain surfaces of 3D faces under two trace segments, for the terrain commands' script
tests, written and read with the plan fixture.

    dtm_plan.py write OUT.dxf
        a 1:500 plan with the trace segments (10, 10)-(50, 10) and (50, 10)-(50, 50), an old
        mark on the first, the design surface on "ПОВЕРХНОСТЬ_ПРОЕКТ" (z = 100 + x / 10) and
        the existing one on "ПОВЕРХНОСТЬ_НАТУРА" (z = 90 + y / 10), each two faces over the
        square (0, 0)-(60, 60), the session's surface layers naming them
    dtm_plan.py empty OUT.dxf
        the same without the faces
    dtm_plan.py design OUT.dxf
        the same with the design surface's faces only
    dtm_plan.py inspect DRAWING.dxf
        as JSON: the marks (x, y, z rounded to 6 decimals, type), how many stand at one 3D
        point at most, and the result polylines (layer, colour, vertices)
"""

import json
import sys

import plan_fixture as plan

DESIGN, EXISTING = "ПОВЕРХНОСТЬ_ПРОЕКТ", "ПОВЕРХНОСТЬ_НАТУРА"
LAYERS_RECORD = "WL_DOCUMENT_DATA"


def surface(msp, layer, level):
    corners = [(0, 0), (60, 0), (60, 60), (0, 60)]
    points = [(x, y, level(x, y)) for x, y in corners]
    for face in ((points[0], points[1], points[2]), (points[0], points[2], points[3])):
        msp.add_3dface([*face, face[2]], dxfattribs={"layer": layer})


def write(out, faces=(DESIGN, EXISTING)):
    doc = plan.new_plan()
    msp = doc.modelspace()
    plan.set_scale(doc, 500)
    doc.appids.new(LAYERS_RECORD)
    params = doc.rootdict[plan.DOCUMENT_DICTIONARY]
    params.set_xdata(LAYERS_RECORD, [(1070, 20001), (1040, 3.0), (1070, 20200), (1000, DESIGN),
                                     (1070, 20201), (1000, EXISTING)])
    for layer in (DESIGN, EXISTING):
        doc.layers.add(layer)
    # The faces under the traces, so that a pick finds a trace.
    levels = {DESIGN: lambda x, y: 100 + x / 10, EXISTING: lambda x, y: 90 + y / 10}
    for layer in faces:
        surface(msp, layer, levels[layer])
    plan.trace_segment(msp, (10, 10), (50, 10))
    plan.trace_segment(msp, (50, 10), (50, 50))
    plan.elevation_mark(msp, (30, 10), 77.0)
    doc.saveas(out)


def inspect(path):
    msp = plan.ezdxf.readfile(path).modelspace()
    marks = []
    for mark in plan.objects(msp, plan.MARK):
        x, y, z = (round(v, 6) for v in mark.dxf.insert)
        marks.append([x, y, z, plan.read_map(mark, "WL_MARK", 7000)["type"]])
    at_one_point = max([marks.count(m) for m in marks], default=0)
    lines = [[line.dxf.layer, line.dxf.color,
              [[round(x, 6), round(y, 6)] for x, y in line.get_points("xy")]]
             for line in msp.query("LWPOLYLINE") if plan.object_code(line) is None]
    print(json.dumps({"marks": sorted(marks), "repeated": at_one_point, "lines": lines},
                     ensure_ascii=False))


if __name__ == "__main__":
    {"write": write, "empty": lambda out: write(out, ()),
     "design": lambda out: write(out, (DESIGN,)), "inspect": inspect}[sys.argv[1]](
        sys.argv[2])
