"""Characteristic points for the plug-in's script tests, written and read with the plan fixture.

    charpoint_plan.py write OUT.dxf
        a 1:500 plan of three points on y = 0 at x = 0, 10 and 20, blocks of scale 1; the
        middle one's map lacks "ins-type"
    charpoint_plan.py route OUT.dxf
        a 1:500 plan of one trace segment from (0, 0) to (10, 0), a point on it at (4, 0) and
        one beside it at (4, 3)
    charpoint_plan.py turned OUT.dxf
        the same with the point on the segment turned by half a radian, across it
    charpoint_plan.py inspect DRAWING.dxf
        per point, in drawing order, as JSON: position, rotation, scale, its map and the
        number of notes linked to it
"""

import json
import sys

import plan_fixture as plan


def write(out):
    doc = plan.new_plan()
    msp = doc.modelspace()
    plan.set_scale(doc, 500)
    plan.char_point(msp, (0, 0), ordinate="Начало трассы", ins_type=0)
    broken = plan.char_point(msp, (10, 0), ordinate="Без типа", ins_type=1)
    plan.store_map(broken, "WL_CPNT", 7000, {"ordinate": "Без типа"})
    plan.char_point(msp, (20, 0), 0.5, ordinate="Угол", ins_type=1)
    doc.saveas(out)


def route(out, turn=0.0):
    doc = plan.new_plan()
    msp = doc.modelspace()
    plan.set_scale(doc, 500)
    plan.trace_segment(msp, (0, 0), (10, 0))
    plan.char_point(msp, (4, 0), turn, ordinate="На трассе")
    plan.char_point(msp, (4, 3), ordinate="Рядом")
    doc.saveas(out)


def turned(out):
    route(out, 0.5)


def inspect(path):
    doc = plan.ezdxf.readfile(path)
    msp = doc.modelspace()
    points = []
    for point in plan.objects(msp, plan.CHAR_POINT):
        points.append({
            **plan.placement(point),
            "map": plan.read_map(point, "WL_CPNT", 7000),
            "notes": len(plan.labels_of(msp, "WL_CPNT_NOTE", point.dxf.handle)),
        })
    print(json.dumps(points, ensure_ascii=False, sort_keys=True))


if __name__ == "__main__":
    {"write": write, "route": route, "turned": turned, "inspect": inspect}[sys.argv[1]](sys.argv[2])
