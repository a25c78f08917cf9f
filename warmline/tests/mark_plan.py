"""Elevation marks for the plug-in's script tests, written and read with the plan fixture.

    mark_plan.py route OUT.dxf
        a 1:500 plan of one trace segment from (0, 0) to (10, 0), with a project mark on it at
        (4, 0) turned along it, a natural one at (6, 0) turned by hand to 1 radian, and one
        beside it at (4, 3)
    mark_plan.py retype OUT.dxf
        a 1:500 plan of one mark whose map says natural while it still shows the red block,
        as after an edit of its data; the drawing has no black block
    mark_plan.py editor OUT.dxf
        a 1:500 plan of the trace segments (0, 0)-(10, 0) and (10, 0)-(10, 10) with five marks,
        in this order: "Земля" 12.34567 at (2, 0), natural; "Проект" 20 at (6, 0); "Сад" 30 at
        the shared end (10, 0); "Сад" 40 at (10, 6); "Поле" 50 at (50, 50), off the route
    mark_plan.py levels DRAWING.dxf
        per mark, in drawing order, as JSON: its group, its type and its level
    mark_plan.py inspect DRAWING.dxf
        per mark, in drawing order, as JSON: insertion point, rotation, scale, block, layer,
        its map and, for a mark on the first trace segment, its parameter along it (shapely)
"""

import json
import sys

from shapely.geometry import LineString, Point

import plan_fixture as plan


def route(out):
    doc = plan.new_plan()
    msp = doc.modelspace()
    plan.set_scale(doc, 500)
    plan.trace_segment(msp, (0, 0), (10, 0))
    plan.elevation_mark(msp, (4, 0), 101.5, group="Проект")
    plan.elevation_mark(msp, (6, 0), 99.75, 1.0, group="Земля", mark_type=0)
    plan.elevation_mark(msp, (4, 3), 90.0, 0.3, group="Земля", mark_type=0)
    doc.saveas(out)


def retype(out):
    doc = plan.new_plan()
    msp = doc.modelspace()
    plan.set_scale(doc, 500)
    plan.elevation_mark(msp, (20, 20), 55.25, 0.5, group="Земля", mark_type=0,
                        block=plan.MARK_BLOCKS[1])
    doc.saveas(out)


def editor(out):
    doc = plan.new_plan()
    msp = doc.modelspace()
    plan.set_scale(doc, 500)
    plan.trace_segment(msp, (0, 0), (10, 0))
    plan.trace_segment(msp, (10, 0), (10, 10))
    plan.elevation_mark(msp, (2, 0), 12.34567, group="Земля", mark_type=0)
    plan.elevation_mark(msp, (6, 0), 20.0, group="Проект")
    plan.elevation_mark(msp, (10, 0), 30.0, group="Сад")
    plan.elevation_mark(msp, (10, 6), 40.0, 1.5707963267948966, group="Сад")
    plan.elevation_mark(msp, (50, 50), 50.0, group="Поле")
    doc.saveas(out)


def levels(path):
    msp = plan.ezdxf.readfile(path).modelspace()
    rows = []
    for mark in plan.objects(msp, plan.MARK):
        mapping = plan.read_map(mark, "WL_MARK", 7000)
        rows.append([mapping["group"], mapping["type"], round(mark.dxf.insert.z, 9)])
    print(json.dumps(rows, ensure_ascii=False))


def inspect(path):
    doc = plan.ezdxf.readfile(path)
    msp = doc.modelspace()
    traces = plan.objects(msp, plan.TRACE)
    line = LineString([tuple(traces[0].dxf.start)[:2], tuple(traces[0].dxf.end)[:2]]) if traces else None
    marks = []
    for mark in plan.objects(msp, plan.MARK):
        at = Point(mark.dxf.insert.x, mark.dxf.insert.y)
        on = line is not None and line.distance(at) < 1e-6
        marks.append({
            "at": [round(c, 9) for c in mark.dxf.insert],
            "rotation": round(mark.dxf.rotation, 9),
            "scale": [round(mark.dxf.xscale, 9), round(mark.dxf.yscale, 9)],
            "block": mark.dxf.name, "layer": mark.dxf.layer,
            "map": plan.read_map(mark, "WL_MARK", 7000),
            "t": round(line.project(at, normalized=True), 9) if on else None,
        })
    print(json.dumps(marks, ensure_ascii=False, sort_keys=True))


if __name__ == "__main__":
    {"route": route, "retype": retype, "editor": editor, "levels": levels,
     "inspect": inspect}[sys.argv[1]](sys.argv[2])
