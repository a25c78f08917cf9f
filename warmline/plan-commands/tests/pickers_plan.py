"""Plans for the object pickers' tests, written with the plan fixture:

    pickers_plan.py write OUT.dxf
        a 1:500 plan: trace segments (0, 0)-(10, 0) and (10, 0)-(10, 10), a characteristic
        point at (30, 0), a sliding support at (40, 0), a fixed support at (50, 0) (blocks of a
        circle of radius 1), a plain line (60, 0)-(70, 0), a polyline (60, 10), (70, 10),
        (70, 20) with a bulge on its first span and a circle at (80, 0); their handles, one a
        line, in this order
    pickers_plan.py empty OUT.dxf
        a 1:500 plan with the plain line alone
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests"))
import plan_fixture as plan  # noqa: E402


def plain(msp):
    return [msp.add_line((60, 0), (70, 0)),
            msp.add_lwpolyline([(60, 10, 0, 0, 0.5), (70, 10), (70, 20)]),
            msp.add_circle((80, 0), 1)]


def write(out):
    doc = plan.new_plan()
    msp = doc.modelspace()
    plan.set_scale(doc, 500)
    made = [plan.trace_segment(msp, (0, 0), (10, 0)), plan.trace_segment(msp, (10, 0), (10, 10)),
            plan.char_point(msp, (30, 0)), plan.sliding_support(msp, (40, 0)),
            plan.fixed_support(msp, (50, 0)), *plain(msp)]
    doc.saveas(out)
    for entity in made:
        print(entity.dxf.handle)


def empty(out):
    doc = plan.new_plan()
    plan.set_scale(doc, 500)
    plain(doc.modelspace())
    doc.saveas(out)


if __name__ == "__main__":
    {"write": write, "empty": empty}[sys.argv[1]](sys.argv[2])
