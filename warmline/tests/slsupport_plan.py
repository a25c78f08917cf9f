"""Sliding supports for the plug-in's script tests, written and read with the plan fixture.

    slsupport_plan.py route OUT.dxf
        a 1:1000 plan of a segment on low supports from (0, 0) to (10, 0) carrying one support
        stored before supports kept their marking, and a trestle segment on to (10, 20)
    slsupport_plan.py inspect DRAWING.dxf
        the sliding supports sorted by position, as JSON: block, position, rotation in
        degrees, marking
"""

import json
import sys

import plan_fixture as plan


def route(out):
    doc = plan.new_plan()
    msp = doc.modelspace()
    plan.set_scale(doc, 1000)
    plan.trace_segment(msp, (0, 0), (10, 0), laying=3)
    plan.trace_segment(msp, (10, 0), (10, 20), laying=6)
    plan.sliding_support(msp, (7, 0), ordinate="Старая")
    doc.saveas(out)


def inspect(path):
    doc = plan.ezdxf.readfile(path)
    supports = []
    for support in plan.objects(doc.modelspace(), plan.SL_SUPPORT):
        stored = plan.read_map(support, "WL_SLSUPPORT", 7000)
        supports.append({
            "block": support.dxf.name, "x": round(support.dxf.insert.x, 9),
            "y": round(support.dxf.insert.y, 9), "rotation": round(support.dxf.rotation, 9),
            "name": stored.get("name", ""), "ord": stored["ord"]})
    supports.sort(key=lambda s: (s["x"], s["y"]))
    print(json.dumps(supports, ensure_ascii=False, sort_keys=True))


if __name__ == "__main__":
    {"route": route, "inspect": inspect}[sys.argv[1]](sys.argv[2])
