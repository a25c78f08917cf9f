"""Intersections for the plug-in's script tests, written and checked with the plan fixture.

    intersect_plan.py route OUT.dxf
        a 1:500 plan of one trace segment from (0, 0) to (20, 0), the intersection "На трассе"
        on it at (5, 0) and "Рядом" beside it at (5, 30), turned by 1 radian
    intersect_plan.py editor OUT.dxf
        a 1:500 plan of one trace segment from (0, 0) to (20, 0) with the intersections "Г-1"
        at (5, 0) and "Г-2" at (15, 0)
    intersect_plan.py names SAVED.dxf
        the names of the intersections, in drawing order, as JSON
    intersect_plan.py check SAVED.dxf
        "ok" when, after the user's edit of the segment, "На трассе" stands at the same
        parameter of the segment's new line (shapely's project on the written line), turned
        along it and scaled to 2, "Рядом" is as written, and both keep their maps; otherwise
        what differs
"""

import json
import math
import sys

from shapely.geometry import LineString, Point

import plan_fixture as plan

WRITTEN_LINE = LineString([(0, 0), (20, 0)])
ON_LINE = {"pos": (5.0, 0.0), "angle": 0.0, "name": "На трассе", "kind": "Газопровод"}
BESIDE = {"pos": (5.0, 30.0), "angle": 1.0, "name": "Рядом", "kind": "Кабели связи",
          "diameter": 0.0}


def _written(values):
    return {key: value for key, value in values.items() if key not in ("pos", "angle")}


def route(out):
    doc = plan.new_plan()
    msp = doc.modelspace()
    plan.set_scale(doc, 500)
    plan.trace_segment(msp, (0, 0), (20, 0))
    for values in (ON_LINE, BESIDE):
        plan.intersection(msp, values["pos"], values["angle"], **_written(values))
    doc.saveas(out)


def editor(out):
    doc = plan.new_plan()
    msp = doc.modelspace()
    plan.set_scale(doc, 500)
    plan.trace_segment(msp, (0, 0), (20, 0))
    plan.intersection(msp, (5, 0), name="Г-1")
    plan.intersection(msp, (15, 0), name="Г-2")
    doc.saveas(out)


def names(path):
    msp = plan.ezdxf.readfile(path).modelspace()
    print(json.dumps([plan.read_map(entity, "WL_INTERSECTION", 7000)["NameMapKey"]
                      for entity in plan.objects(msp, plan.INTERSECTION)], ensure_ascii=False))


def check(path):
    doc = plan.ezdxf.readfile(path)
    msp = doc.modelspace()
    new_line = LineString(plan.first_segment_ends(msp))
    found = {plan.read_map(entity, "WL_INTERSECTION", 7000)["NameMapKey"]: entity
             for entity in plan.objects(msp, plan.INTERSECTION)}
    faults = [] if not new_line.equals(WRITTEN_LINE) else ["the segment was not edited"]

    def expect(what, got, wanted, tolerance=1e-6):
        if abs(got - wanted) > tolerance:
            faults.append(f"{what}: {got} instead of {wanted}")

    for values in (ON_LINE, BESIDE):
        entity = found[values["name"]]
        if plan.read_map(entity, "WL_INTERSECTION", 7000) != plan.intersect_map(**_written(values)):
            faults.append(f"{values['name']}: map {plan.read_map(entity, 'WL_INTERSECTION', 7000)}")
    on = found[ON_LINE["name"]]
    share = WRITTEN_LINE.project(Point(ON_LINE["pos"]), normalized=True)
    wanted = new_line.interpolate(share, normalized=True)
    (x0, y0), (x1, y1) = new_line.coords
    expect("on x", on.dxf.insert.x, wanted.x)
    expect("on y", on.dxf.insert.y, wanted.y)
    if plan.angle_difference(on.dxf.rotation, math.degrees(math.atan2(y1 - y0, x1 - x0))) > 1e-6:
        faults.append(f"on rotation: {on.dxf.rotation}")
    expect("on scale", on.dxf.xscale, 2.0)
    beside = found[BESIDE["name"]]
    expect("beside x", beside.dxf.insert.x, BESIDE["pos"][0])
    expect("beside y", beside.dxf.insert.y, BESIDE["pos"][1])
    expect("beside rotation", beside.dxf.rotation, math.degrees(BESIDE["angle"]))
    expect("beside scale", beside.dxf.xscale, 1.0)
    print("ok" if not faults else json.dumps(faults, ensure_ascii=False))


if __name__ == "__main__":
    {"route": route, "editor": editor, "names": names, "check": check}[sys.argv[1]](sys.argv[2])
