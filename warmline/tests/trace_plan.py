"""Trace segments for the plug-in's script tests, written and read with the plan fixture.

    trace_plan.py write OUT.dxf
        a 1:500 plan: A from (0, 0) to (10, 0); B from (10, 5) to (20, 5); C from (40, 0) to
        (70, 0), section "2" with its mark asked for; D from (40, 10) to (70, 10), laid in a
        channel (2), whose map lacks "hm_confirm"; all but D channelless
    trace_plan.py inspect DRAWING.dxf
        per segment, in drawing order, as JSON: its ends, its section number, section direction
        and profile marks and the number of section marks linked to it
"""

import json
import sys

import plan_fixture as plan


def write(out):
    doc = plan.new_plan()
    msp = doc.modelspace()
    plan.set_scale(doc, 500)
    plan.trace_segment(msp, (0, 0), (10, 0))
    plan.trace_segment(msp, (10, 5), (20, 5))
    plan.trace_segment(msp, (40, 0), (70, 0), section="2", confirm=1)
    broken = plan.trace_segment(msp, (40, 10), (70, 10), laying=2)
    mapping = plan.trace_map(laying=2)
    del mapping["hm_confirm"]
    plan.store_map(broken, "WL_TRACE", 0, mapping)
    doc.saveas(out)


def inspect(path):
    doc = plan.ezdxf.readfile(path)
    msp = doc.modelspace()
    segments = []
    for line in plan.objects(msp, plan.TRACE):
        stored = plan.read_map(line, "WL_TRACE", 0) or {}
        segments.append({
            "start": [round(v, 9) for v in line.dxf.start][:2],
            "end": [round(v, 9) for v in line.dxf.end][:2],
            "section": stored.get("hm_sec"), "direction": stored.get("hm_sec-dir"),
            "profiles": stored.get("hm_profIdent"),
            "marks": len(plan.labels_of(msp, "WL_TRACE_SEC", line.dxf.handle)),
        })
    print(json.dumps(segments, ensure_ascii=False, sort_keys=True))


if __name__ == "__main__":
    {"write": write, "inspect": inspect}[sys.argv[1]](sys.argv[2])
