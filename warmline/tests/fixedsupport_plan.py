"""Fixed supports for the plug-in's script tests, written and read with the plan fixture.

    fixedsupport_plan.py route OUT.dxf
        a 1:500 plan of one trace segment from (0, 0) to (10, 0), a support on it at (4, 0)
        with a support map of two networks and one beside it at (4, 3) without a map
    fixedsupport_plan.py inspect DRAWING.dxf
        per support, in drawing order, as JSON: position, rotation, scale, its map and the
        number of notes linked to it
"""

import json
import sys

import plan_fixture as plan


def route(out):
    doc = plan.new_plan()
    msp = doc.modelspace()
    plan.set_scale(doc, 500)
    plan.trace_segment(msp, (0, 0), (10, 0))
    plan.fixed_support(msp, (4, 0), ordinate="На трассе", support_map={"Т1": "ТС-666", "Т2": ""})
    plan.fixed_support(msp, (4, 3), ordinate="Рядом")
    doc.saveas(out)


def inspect(path):
    doc = plan.ezdxf.readfile(path)
    msp = doc.modelspace()
    supports = []
    for support in plan.objects(msp, plan.FIXED_SUPPORT):
        supports.append({
            **plan.placement(support),
            "map": plan.read_map(support, "WL_FIXEDSUPPORT", 7000),
            "notes": len(plan.labels_of(msp, "WL_BEARING_NOTE", support.dxf.handle)),
        })
    print(json.dumps(supports, ensure_ascii=False, sort_keys=True))


if __name__ == "__main__":
    {"route": route, "inspect": inspect}[sys.argv[1]](sys.argv[2])
