"""Writes plan.dxf, the example project's plan: a heating network laid in the cross-section
"1" (supply Т1 and return Т2) from the boiler house К-1 to five buildings, with two chambers,
fixed and sliding supports, a U-shaped compensator, a crossing with a gas main, and the
existing and design ground as 3D faces. The plug-in's objects are ezdxf entities with the
extended data the plug-in reads (the plan fixture of its tests writes them).

usage: /usr/bin/python3 make_plan.py [OUT.dxf]

Drawing units are the sheet's millimetres at 1:500, so the 420 units of trace are 210 m.
The figures the whole-path test compares with come from here too (`python3 make_plan.py
--figures`): the trace's length, the supports, the consumers.
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "warmline", "tests"))
import plan_fixture as plan  # noqa: E402

SCALE = 500
SECTION = "1"
TRACES = [((0, 0), (60, 0)), ((60, 0), (120, 0)), ((120, 0), (120, 40)), ((120, 40), (120, 80)),
          ((120, 80), (180, 80)), ((60, 0), (60, 40)), ((120, 0), (170, 0)),
          ((120, 40), (150, 40)), ((120, 80), (120, 120))]
SOURCE = ("К-1", (0, 0), 100.0)
CONSUMERS = [("1", (60, 40), 101.2), ("2", (170, 0), 103.4), ("3", (180, 80), 104.4),
             ("4", (150, 40), 103.4), ("5", (120, 120), 103.6)]
CHAMBERS = [(60, 0), (120, 0)]
FIXED_SUPPORTS = [(30, 0), (120, 20), (150, 80)]
SLIDING_SUPPORTS = [(10, 0), (20, 0), (40, 0), (50, 0), (60, 15), (60, 30), (135, 0), (155, 0),
                    (120, 60), (165, 80)]
COMPENSATOR = (90, 0)
GAS_CROSSING = (145, 0)
# The ground: a plane rising to the north-east; the design ground lies 0.2 m above it.
EXISTING, DESIGN = "ПОВЕРХНОСТЬ_НАТУРА", "ПОВЕРХНОСТЬ_ПРОЕКТ"
GROUND_CORNERS = (-20, -40, 200, 140)
LAYERS_RECORD = "WL_DOCUMENT_DATA"


def ground(x, y):
    return 100.0 + 0.02 * x + 0.01 * y


def draw_ground(msp, layer, lift):
    x0, y0, x1, y1 = GROUND_CORNERS
    xs = [x0 + (x1 - x0) * i / 4 for i in range(5)]
    ys = [y0 + (y1 - y0) * j / 4 for j in range(5)]
    for i in range(4):
        for j in range(4):
            corners = [(xs[i], ys[j]), (xs[i + 1], ys[j]), (xs[i + 1], ys[j + 1]),
                       (xs[i], ys[j + 1])]
            points = [(x, y, ground(x, y) + lift) for x, y in corners]
            for face in ((points[0], points[1], points[2]), (points[0], points[2], points[3])):
                msp.add_3dface([*face, face[2]], dxfattribs={"layer": layer})


def write(out):
    doc = plan.new_plan()
    msp = doc.modelspace()
    plan.set_scale(doc, SCALE)
    # The session's surface layers name the two grounds.
    doc.appids.new(LAYERS_RECORD)
    params = doc.rootdict[plan.DOCUMENT_DICTIONARY]
    params.set_xdata(LAYERS_RECORD, [(1070, 20001), (1040, 3.0), (1070, 20200), (1000, DESIGN),
                                     (1070, 20201), (1000, EXISTING)])
    for layer, lift in ((EXISTING, 0.0), (DESIGN, 0.2)):
        doc.layers.add(layer)
        draw_ground(msp, layer, lift)
    for start, end in TRACES:
        plan.trace_segment(msp, start, end, section=SECTION)
    name, where, mark = SOURCE
    plan.source_point(msp, where, name=name, sea_mark=mark)
    for name, where, mark in CONSUMERS:
        plan.consumer_point(msp, where, name=name, sea_mark=mark)
    for where in CHAMBERS:
        plan.thermal_unit(msp, where, unit_type=2, state=1)
    for where in FIXED_SUPPORTS:
        plan.fixed_support(msp, where, angle=_direction_at(where))
    for where in SLIDING_SUPPORTS:
        plan.sliding_support(msp, where, angle=_direction_at(where))
    plan.compensator(msp, COMPENSATOR, side=0, sizes={"Ширина": 2.0})
    plan.intersection(msp, GAS_CROSSING, angle=math.pi / 2, kind="Газопровод", name="Г-1",
                      diameter=219.0, depth=1.2, mark=ground(*GAS_CROSSING) - 1.2)
    doc.saveas(out)


def _segment_of(point):
    for start, end in TRACES:
        if math.dist(start, point) + math.dist(point, end) - math.dist(start, end) < 1e-9:
            return start, end
    raise ValueError(f"{point} lies on no trace")


def _direction_at(point):
    start, end = _segment_of(point)
    return math.atan2(end[1] - start[1], end[0] - start[0])


def metres(units):
    """A plan length in metres: drawing units are the sheet's millimetres at the plan's scale."""
    return units * SCALE / 1000.0


def figures():
    """What the plan holds, as the whole-path test compares it; lengths in metres."""
    return {
        "trace_length": metres(sum(math.dist(start, end) for start, end in TRACES)),
        "segment_lengths": sorted(metres(math.dist(start, end)) for start, end in TRACES),
        "segments": len(TRACES),
        "fixed_supports": len(FIXED_SUPPORTS),
        "sliding_supports": len(SLIDING_SUPPORTS),
        "consumers": sorted(name for name, _, _ in CONSUMERS),
        "source": SOURCE[0],
        "section": SECTION,
    }


if __name__ == "__main__":
    if sys.argv[1:] == ["--figures"]:
        print(json.dumps(figures(), ensure_ascii=False, sort_keys=True))
    else:
        write(sys.argv[1] if len(sys.argv) > 1 else "plan.dxf")
