"""The example project's plan and design. `write` makes plan.dxf, the survey a designer starts
from, with ezdxf: the existing and design ground as 3D faces (the session's surface layers
naming them) and a gas main the new network crosses, at 1:500. The network itself is drawn on
it by the plug-in's own commands in main-job.scr, along the design below: a trunk and four
branches from the boiler house К-1 to five buildings in cross-section "1" (supply Т1 and
return Т2), one branch above ground on low supports over the gas main, two chambers, three
fixed supports and a U-shaped compensator.

usage: /usr/bin/python3 make_plan.py [OUT.dxf]      the survey drawing
       /usr/bin/python3 make_plan.py --figures      the design's figures as JSON

Drawing units are the sheet's millimetres at 1:500, so the 420 units of trace are 210 m.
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
# The trace as main-job.scr draws it: each run a polyline of WL_TRACE, split at the vertices
# where branches leave.
RUNS = [[(0, 0), (60, 0), (120, 0), (120, 40), (120, 80), (180, 80)],
        [(60, 0), (60, 40)], [(120, 0), (170, 0)], [(120, 40), (150, 40)],
        [(120, 80), (120, 120)]]
ABOVE_GROUND = [((120, 0), (170, 0))]
# The profiles main-job.scr makes: one along each run, inserted at these points, at the
# dialog's scales 1:500 across and 1:100 up.
PROFILE_INSERTS = [(300, -300), (300, -600), (300, -900), (300, -1200), (300, -1500)]
PROFILE_SCALE = 500
# The stretch of the first profile main-job.scr lays again by hand, from the boiler house to
# chamber ТК-1: (station in metres, pipe mark) at its ends.
HAND_LAID = ((0.0, 100.2), (30.0, 100.6))
# The design ground lies this much above the existing one.
DESIGN_LIFT = 0.2
SOURCE = ("К-1", (0, 0))
CONSUMERS = [("1", (60, 40)), ("2", (170, 0)), ("3", (180, 80)), ("4", (150, 40)),
             ("5", (120, 120))]
CHAMBERS = [(60, 0), (120, 0)]
FIXED_SUPPORTS = [(30, 0), (120, 20), (150, 80)]
COMPENSATORS = [(90, 0)]
GAS_MAIN = [(145, -30), (145, 30)]
# The sliding supports' step on the low supports, metres (the trace dialog's default).
SUPPORT_STEP = 5.0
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
    doc.appids.new(LAYERS_RECORD)
    params = doc.rootdict[plan.DOCUMENT_DICTIONARY]
    params.set_xdata(LAYERS_RECORD, [(1070, 20001), (1040, 3.0), (1070, 20200), (1000, DESIGN),
                                     (1070, 20201), (1000, EXISTING)])
    for layer, lift in ((EXISTING, 0.0), (DESIGN, DESIGN_LIFT)):
        doc.layers.add(layer)
        draw_ground(msp, layer, lift)
    # The other utility the network crosses, as a survey draws it.
    doc.layers.add("Газопровод", color=2)
    msp.add_lwpolyline(GAS_MAIN, dxfattribs={"layer": "Газопровод"})
    doc.saveas(out)


def point_along(run, distance):
    """The plan point `distance` drawing units along a run."""
    for start, end in zip(run, run[1:]):
        length = math.dist(start, end)
        if distance <= length + 1e-9:
            t = distance / length
            return (start[0] + (end[0] - start[0]) * t, start[1] + (end[1] - start[1]) * t)
        distance -= length
    raise ValueError("beyond the run's end")


def segments():
    """The trace's segments: each run cut at every vertex another run starts or ends at."""
    cuts = {point for run in RUNS for point in (run[0], run[-1])}
    pieces = []
    for run in RUNS:
        for start, end in zip(run, run[1:]):
            inside = sorted((p for p in cuts if _strictly_inside(p, start, end)),
                            key=lambda p: math.dist(start, p))
            stops = [start, *inside, end]
            pieces += list(zip(stops, stops[1:]))
    return pieces


def _strictly_inside(point, start, end):
    along = math.dist(start, point) + math.dist(point, end) - math.dist(start, end)
    return abs(along) < 1e-9 and point not in (start, end)


def metres(units):
    """A plan length in metres: drawing units are the sheet's millimetres at the plan's scale."""
    return units * SCALE / 1000.0


def units(length):
    return length * 1000.0 / SCALE


def figures():
    """The design's figures, as the whole-path test compares them; lengths in metres."""
    pieces = segments()
    return {
        "trace_length": metres(sum(math.dist(s, e) for s, e in pieces)),
        "segment_lengths": sorted(metres(math.dist(s, e)) for s, e in pieces),
        "segments": len(pieces),
        "fixed_supports": len(FIXED_SUPPORTS),
        "chambers": len(CHAMBERS),
        "compensators": len(COMPENSATORS),
        "consumers": sorted(name for name, _ in CONSUMERS),
        "source": SOURCE[0],
        "section": SECTION,
    }


if __name__ == "__main__":
    if sys.argv[1:] == ["--figures"]:
        print(json.dumps(figures(), ensure_ascii=False, sort_keys=True))
    else:
        write(sys.argv[1] if len(sys.argv) > 1 else "plan.dxf")
