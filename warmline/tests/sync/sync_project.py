"""A plan and a profile for the synchronisation, written with ezdxf, and what they hold after.

    sync_project.py write FRAMED.dxf PROFILE.dxf PLAN.dxf
        the profile and the plan route of profile_marks.py (route (0,0)-(20,0)-(20,60)-(40,60)
        at 1:500, stations 0 to 50), and on the plan: the sliding support "ОП-1" at (10, 0),
        station 5; the pump station "НС-1" at (20, 50), station 35; a characteristic point
        at (20, 30), station 25; the sliding support "ОП-2" at (100, 100), off the route
    sync_project.py plan PLAN.dxf
        one line a plan object: code, its map's "name" (or "-") and the insertion point,
        six decimals, in drawing order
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

PLAN_CODES = (plan.CHAR_POINT, plan.SL_SUPPORT, plan.PUMP_PLANT, plan.FIXED_SUPPORT)


def write(framed, profile_out, plan_out):
    profile_marks.write(framed, profile_out, plan_out)
    doc = ezdxf.readfile(plan_out)
    msp = doc.modelspace()
    plan.sliding_support(msp, (10.0, 0.0), name="ОП-1")
    plan.pump_plant(msp, (20.0, 50.0), angle=1.5707963267948966, name="НС-1")
    plan.char_point(msp, (20.0, 30.0), angle=1.5707963267948966)
    plan.sliding_support(msp, (100.0, 100.0), name="ОП-2")
    doc.saveas(plan_out)


def list_plan(path):
    msp = ezdxf.readfile(path).modelspace()
    for entity in msp:
        code = plan.object_code(entity)
        if code not in PLAN_CODES:
            continue
        mapping = plan.read_map(entity, plan.KINDS[code][0], plan.KINDS[code][1])
        name = mapping.get("name") or "-"
        x, y = entity.dxf.insert.x, entity.dxf.insert.y
        print(f"{code} {name} {x:.6f} {y:.6f}")


def contours(path):
    msp = ezdxf.readfile(path).modelspace()
    count = sum(1 for e in msp.query("LWPOLYLINE")
                if e.dxf.color == 6 and abs(e.dxf.const_width - 0.3) < 1e-9)
    print(count)


if __name__ == "__main__":
    mode, *rest = sys.argv[1:]
    {"write": write, "plan": list_plan, "contours": contours}[mode](*rest)
