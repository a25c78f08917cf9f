"""The navigator tests' plan: two trace segments meeting at (100, 0), an elevation mark at the
joint (on both), a characteristic point and an intersection each on one segment, a fixed
support on none, and a stray line. Prints each object's handle, in that order.

    navigator_plan.py OUT.dxf
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "..", "tests"))
import plan_fixture as plan  # noqa: E402


def main(out):
    doc = plan.new_plan()
    msp = doc.modelspace()
    made = [
        plan.trace_segment(msp, (0, 0), (100, 0)),
        plan.trace_segment(msp, (100, 0), (100, 80)),
        plan.elevation_mark(msp, (100, 0), 12.5),
        plan.char_point(msp, (40, 0)),
        plan.intersection(msp, (100, 30)),
        plan.fixed_support(msp, (300, 300)),
        msp.add_line((500, 500), (600, 520)),
    ]
    doc.saveas(out)
    for entity in made:
        print(entity.dxf.handle)


if __name__ == "__main__":
    main(sys.argv[1])
