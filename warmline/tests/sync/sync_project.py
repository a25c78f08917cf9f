"""A plan and a profile for the synchronisation, written with ezdxf, and what they hold after.

    sync_project.py write FRAMED.dxf PROFILE.dxf PLAN.dxf
        the profile and the plan route of profile_marks.py (route (0,0)-(20,0)-(20,60)-(40,60)
        at 1:500, stations 0 to 50), the profile's characteristic point "ХТ-1" at 50 m on the
        plan's block "ВЛ_ХТ", and on the plan: the sliding support "ОП-1" at (10, 0),
        station 5; the pump station "НС-1" at (20, 50), station 35; a characteristic point
        at (20, 30), station 25; the sliding support "ОП-2" at (100, 100), off the route, on a
        segment from (100, 90) to (100, 110) laid along a wall (laying 5, wall side 0); the
        consumer "Дом 2" at (-50, 0) and the source "Котельная" at (-50, 20), off the route
    sync_project.py unblock PROFILE.dxf
        the profile's characteristic point keeps no block name
    sync_project.py move-vertex PLAN.dxf X Y NEW_X NEW_Y
        the plan's trace segments that end at (X, Y) end at (NEW_X, NEW_Y) instead, as a user's
        move of the route's vertex leaves them
    sync_project.py plan PLAN.dxf
        one line a plan object: code, its map's "name" (or "-"), the insertion point and the
        rotation in degrees from 0 to 360, six decimals, in drawing order
    sync_project.py handles PLAN.dxf CODE
        the handles of the plan objects of that code, one a line, in drawing order
    sync_project.py profile PROFILE.dxf
        one line an object on the frame: code and the station of its first point (two
        decimals), by code and station; the traces as "108 S0-S1"
    sync_project.py contours DRAWING.dxf
        the number of polylines of colour 6 and width 0.3 in model space
"""

import os
import sys

import ezdxf

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
import plan_fixture as plan  # noqa: E402
import profile_marks  # noqa: E402
import profile_traces as frame  # noqa: E402

PLAN_CODES = (plan.CHAR_POINT, plan.SL_SUPPORT, plan.PUMP_PLANT, plan.FIXED_SUPPORT)
# Characteristic points, connections, sliding supports, buildings, pump stations.
PROFILE_CODES = (103, 104, 106, 120, 122)


def write(framed, profile_out, plan_out):
    profile_marks.write(framed, profile_out, plan_out)
    # The profile's characteristic point is drawn with the plan's block, as a point taken from
    # the plan would be.
    set_point_block(profile_out, "ВЛ_ХТ")
    doc = ezdxf.readfile(plan_out)
    msp = doc.modelspace()
    plan.sliding_support(msp, (10.0, 0.0), name="ОП-1")
    plan.pump_plant(msp, (20.0, 50.0), angle=1.5707963267948966, name="НС-1")
    plan.char_point(msp, (20.0, 30.0), angle=1.5707963267948966)
    plan.trace_segment(msp, (100.0, 90.0), (100.0, 110.0), laying=5, wall_side=0)
    plan.sliding_support(msp, (100.0, 100.0), name="ОП-2")
    plan.consumer_point(msp, (-50.0, 0.0), name="Дом 2")
    plan.source_point(msp, (-50.0, 20.0), name="Котельная")
    doc.saveas(plan_out)


def set_point_block(path, block):
    profile = ezdxf.readfile(path)
    for point in plan.objects(profile.modelspace(), 103):
        mapping = plan.read_map(point, *plan.KINDS[103])
        mapping["blockName"] = block
        plan.store_map(point, *plan.KINDS[103], mapping)
    profile.saveas(path)


def move_vertex(path, x, y, new_x, new_y):
    doc = ezdxf.readfile(path)
    at, moved = (float(x), float(y)), (float(new_x), float(new_y))
    for line in plan.objects(doc.modelspace(), plan.TRACE):
        for end in ("start", "end"):
            point = line.dxf.get(end)
            if abs(point.x - at[0]) < 1e-9 and abs(point.y - at[1]) < 1e-9:
                line.dxf.set(end, moved)
    doc.saveas(path)


def list_plan(path):
    msp = ezdxf.readfile(path).modelspace()
    for entity in msp:
        code = plan.object_code(entity)
        if code not in PLAN_CODES:
            continue
        mapping = plan.read_map(entity, plan.KINDS[code][0], plan.KINDS[code][1])
        name = mapping.get("name") or "-"
        x, y = entity.dxf.insert.x, entity.dxf.insert.y
        turn = entity.dxf.rotation % 360.0
        print(f"{code} {name} {x:.6f} {y:.6f} {turn:.6f}")


def handles(path, code):
    for entity in plan.objects(ezdxf.readfile(path).modelspace(), int(code)):
        print(entity.dxf.handle)


def first_point(entity):
    if entity.dxftype() == "INSERT":
        return entity.dxf.insert.x, entity.dxf.insert.y
    if entity.dxftype() == "LWPOLYLINE":
        x, y = entity.get_points("xy")[0]
        return x, y
    if entity.dxftype() in ("ELLIPSE", "CIRCLE"):
        return entity.dxf.center.x, entity.dxf.center.y
    return entity.dxf.start.x, entity.dxf.start.y


def list_profile(path):
    frame.turn_frame(30.0)
    msp = ezdxf.readfile(path).modelspace()
    lines = []
    for entity in msp:
        code = plan.object_code(entity)
        if code in PROFILE_CODES:
            station, _ = frame.profile_point(*first_point(entity))
            lines.append((code, station, f"{code} {station:.2f}"))
        elif code == plan.PROF_TRACE:
            points = entity.get_points("xy")
            start, _ = frame.profile_point(*points[0])
            end, _ = frame.profile_point(*points[-1])
            low, high = min(start, end), max(start, end)
            lines.append((code, low, f"{code} {low:.2f}-{high:.2f}"))
    for _, _, line in sorted(lines):
        print(line)


def contours(path):
    msp = ezdxf.readfile(path).modelspace()
    count = sum(1 for e in msp.query("LWPOLYLINE")
                if e.dxf.color == 6 and abs(e.dxf.const_width - 0.3) < 1e-9)
    print(count)


if __name__ == "__main__":
    mode, *rest = sys.argv[1:]
    {"write": write, "move-vertex": move_vertex, "plan": list_plan, "handles": handles,
     "unblock": lambda path: set_point_block(path, ""), "profile": list_profile,
     "contours": contours}[mode](*rest)
