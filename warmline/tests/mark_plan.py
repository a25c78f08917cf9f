"""Elevation marks for the plug-in's script tests, written and read with the plan fixture.

    mark_plan.py route OUT.dxf
        a 1:500 plan of one trace segment from (0, 0) to (10, 0), with a project mark on it at
        (4, 0) turned along it, a natural one at (6, 0) turned by hand to 1 radian, and one
        beside it at (4, 3)
    mark_plan.py retype OUT.dxf
        a 1:500 plan of one mark whose map says natural while it still shows the red block,
        as after an edit of its data; the drawing has no black block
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
    {"route": route, "retype": retype, "inspect": inspect}[sys.argv[1]](sys.argv[2])
