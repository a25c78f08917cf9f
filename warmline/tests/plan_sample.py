"""Writes a small plan with the plan fixture's helpers: an L-shaped route of three trace
segments (one in a channel with its outline and a drainage, one with profile marks), two
characteristic points on it, on a 1:500 plan.

    plan_sample.py OUT.dxf
"""

import sys

import plan_fixture as plan


def main(out):
    doc = plan.new_plan()
    msp = doc.modelspace()
    plan.set_scale(doc, 500)
    first = plan.trace_segment(msp, (0, 0), (30, 0), laying=1, section="1", confirm=1,
                               drainage=1, side=1)
    plan.trace_segment(msp, (30, 0), (30, 25), section="2", prof_ident="П-1#0;П-2#2;")
    plan.trace_segment(msp, (30, 25), (50, 25), laying=4, step=6.0, offset=100.0,
                       wall_side=1)
    plan.canal(msp, first, [(0, 2), (30, 2), (30, -2), (0, -2)])
    plan.drainage(msp, first, [(0, -4), (30, -4)])
    plan.char_point(msp, (0, 0), 0.0, ordinate="Начало трассы", ins_type=0)
    plan.char_point(msp, (30, 0), 1.5707963267948966, ordinate="Угол & поворот", ins_type=1)
    doc.saveas(out)


if __name__ == "__main__":
    main(sys.argv[1])
