"""Trace runs for the commands that walk the trace graph from a vertex (section numbers,
characteristic points), written and read with the plan fixture.

    trace_walk_plan.py run OUT.dxf      (0, 0)-(30, 0), (30, 0)-(60, 0), (60, 0)-(90, 0)
    trace_walk_plan.py drained OUT.dxf  the same, the middle segment with drainage
    trace_walk_plan.py node OUT.dxf     (0, 0)-(30, 0), (30, 0)-(60, 0), (30, 0)-(30, 40)
    trace_walk_plan.py short OUT.dxf    (0, 0)-(20, 0) and (50, 0)-(20, 0)
    trace_walk_plan.py taken OUT.dxf    the run, a fixed support at (30, 0) and a thermal unit
                                        at (60, 0)
    trace_walk_plan.py lock-points DRAWING.dxf
        the layers of the drawing's characteristic points locked, as a designer locks them
    trace_walk_plan.py inspect DRAWING.dxf
        as JSON: per trace segment in drawing order its section number and direction and the
        number of section marks linked to it; per characteristic point its place, insertion
        type and the text of its note
"""

import json
import sys

import plan_fixture as plan

RUNS = {
    "run": [((0, 0), (30, 0), 0), ((30, 0), (60, 0), 0), ((60, 0), (90, 0), 0)],
    "drained": [((0, 0), (30, 0), 0), ((30, 0), (60, 0), 1), ((60, 0), (90, 0), 0)],
    "node": [((0, 0), (30, 0), 0), ((30, 0), (60, 0), 0), ((30, 0), (30, 40), 0)],
    "short": [((0, 0), (20, 0), 0), ((50, 0), (20, 0), 0)],
}
RUNS["taken"] = RUNS["run"]


def write(kind, out):
    doc = plan.new_plan()
    doc.appids.new("WL_CPNT_NOTE")
    doc.appids.new("WL_TRACE_SEC")
    msp = doc.modelspace()
    plan.set_scale(doc, 500)
    for start, end, drainage in RUNS[kind]:
        plan.trace_segment(msp, start, end, drainage=drainage)
    if kind == "taken":
        plan.fixed_support(msp, (30, 0))
        plan.thermal_unit(msp, (60, 0))
    doc.saveas(out)


def inspect(path):
    msp = plan.ezdxf.readfile(path).modelspace()
    segments = []
    for line in plan.objects(msp, plan.TRACE):
        mapping = plan.read_map(line, "WL_TRACE", 0)
        segments.append([mapping["hm_sec"], mapping["hm_sec-dir"],
                         len(plan.labels_of(msp, "WL_TRACE_SEC", line.dxf.handle))])
    points = []
    for point in plan.objects(msp, plan.CHAR_POINT):
        mapping = plan.read_map(point, "WL_CPNT", 7000)
        notes = plan.labels_of(msp, "WL_CPNT_NOTE", point.dxf.handle)
        points.append([round(point.dxf.insert.x, 6), round(point.dxf.insert.y, 6),
                       mapping["ins-type"], plan.label_text(notes[0]) if notes else None])
    print(json.dumps({"segments": segments, "points": points}, ensure_ascii=False))


def lock_points(path):
    doc = plan.ezdxf.readfile(path)
    for point in plan.objects(doc.modelspace(), plan.CHAR_POINT):
        doc.layers.get(point.dxf.layer).lock()
    doc.saveas(path)


if __name__ == "__main__":
    if sys.argv[1] == "inspect":
        inspect(sys.argv[2])
    elif sys.argv[1] == "lock-points":
        lock_points(sys.argv[2])
    else:
        write(sys.argv[1], sys.argv[2])
