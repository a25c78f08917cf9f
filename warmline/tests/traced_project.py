"""A traced plan for the model views' script tests, written with the plan fixture.

    traced_project.py write OUT.dxf SECTION
        a 1:500 plan of an L-shaped trace (0, 0)-(100, 0)-(100, 80) whose segments have the
        cross-section SECTION (empty for none), a sliding support on it at (50, 0) and one
        off it at (50, 30)
    traced_project.py entities SAVED.dxf
        model space's entities, a line each: type and layer ("-" for a kind ezdxf does not
        know), sorted
"""

import sys

import plan_fixture as plan


def write(out, section):
    doc = plan.new_plan()
    msp = doc.modelspace()
    plan.set_scale(doc, 500)
    plan.trace_segment(msp, (0, 0), (100, 0), section=section)
    plan.trace_segment(msp, (100, 0), (100, 80), section=section)
    plan.sliding_support(msp, (50, 0), ordinate="ПК0+25")
    plan.sliding_support(msp, (50, 30), ordinate="В стороне")
    doc.saveas(out)


def entities(path):
    msp = plan.ezdxf.readfile(path).modelspace()
    def layer(entity):
        return entity.dxf.layer if entity.dxf.is_supported("layer") else "-"

    for line in sorted(f"{e.dxftype()} {layer(e)}" for e in msp):
        print(line)


if __name__ == "__main__":
    {"write": write, "entities": entities}[sys.argv[1]](*sys.argv[2:])
