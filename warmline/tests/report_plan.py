"""A plan for the workbook reports' script tests, written with the plan fixture.

    report_plan.py write OUT.dxf
        a 1:500 plan of one trace segment from (0, 0) to (100, 0) with design marks 100 at its
        start and 110 at its end, a natural mark 90 at (50, 0), and characteristic points at
        x = 25 ("ПК0+25") and x = 60 ("ПК0+60") on it
    report_plan.py expected points|segments
        the cells of a report that the plan decides, one "reference|value|" a line: for the
        characteristic points the ordinate and the design ground mark of each point, linear
        between the design marks along the trace; for the segments the length in metres and
        the design ground marks at the start and the end
"""

import sys

import plan_fixture as plan

SCALE = 500
START, END = (0.0, 100.0), (100.0, 110.0)
POINTS = [(25.0, "ПК0+25"), (60.0, "ПК0+60")]


def write(out):
    doc = plan.new_plan()
    msp = doc.modelspace()
    plan.set_scale(doc, SCALE)
    plan.trace_segment(msp, (0, 0), (100, 0))
    plan.elevation_mark(msp, (START[0], 0), START[1], mark_type=1)
    plan.elevation_mark(msp, (END[0], 0), END[1], mark_type=1)
    plan.elevation_mark(msp, (50, 0), 90.0, mark_type=0)
    for x, ordinate in POINTS:
        plan.char_point(msp, (x, 0), ordinate=ordinate)
    doc.saveas(out)


def design_mark(x):
    return START[1] + (END[1] - START[1]) * (x - START[0]) / (END[0] - START[0])


def expected(report):
    if report == "points":
        for row, (x, ordinate) in enumerate(POINTS, start=2):
            print(f"C{row}|{ordinate}|")
            print(f"F{row}|{design_mark(x)}|")
    else:
        # A drawing unit is a millimetre of the sheet.
        print(f"D2|{(END[0] - START[0]) * SCALE / 1000}|")
        print(f"J2|{design_mark(START[0])}|")
        print(f"L2|{design_mark(END[0])}|")


if __name__ == "__main__":
    {"write": write, "expected": expected}[sys.argv[1]](sys.argv[2])
