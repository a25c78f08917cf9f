"""A plan for WL_TRACE's script tests, written and read with the plan fixture.

    trace_command_plan.py write OUT.dxf
        a 1:500 plan whose UCS is turned by 30° about the origin, with a trace segment
        (0, -20)-(40, -20), a line (0, -60)-(40, -60) and a polyline (0, 20), (40, 20),
        (40, 60) whose first span is a half circle bulging down
    trace_command_plan.py inspect DRAWING.dxf
        as JSON: the trace segments' ends in drawing order (numpy, to six decimals), the
        number of plain lines and polylines left, and each trace's laying and step
"""

import json
import math
import sys

import numpy

import plan_fixture as plan


def write(out):
    doc = plan.new_plan()
    msp = doc.modelspace()
    plan.set_scale(doc, 500)
    turn = math.radians(30)
    doc.header["$UCSORG"] = (0, 0, 0)
    doc.header["$UCSXDIR"] = (math.cos(turn), math.sin(turn), 0)
    doc.header["$UCSYDIR"] = (-math.sin(turn), math.cos(turn), 0)
    plan.trace_segment(msp, (0, -20), (40, -20))
    msp.add_line((0, -60), (40, -60))
    msp.add_lwpolyline([(0, 20, 0, 0, 1.0), (40, 20), (40, 60)])
    doc.saveas(out)


def inspect(path):
    doc = plan.ezdxf.readfile(path)
    msp = doc.modelspace()
    traces = []
    for line in plan.objects(msp, plan.TRACE):
        ends = numpy.round(numpy.array([line.dxf.start, line.dxf.end])[:, :2], 6) + 0.0
        mapping = plan.read_map(line, "WL_TRACE", 0)
        traces.append({"ends": ends.tolist(), "laying": mapping["hm_layout"],
                       "step": mapping["hm_supsStep"]})
    plain = [e for e in msp.query("LINE LWPOLYLINE") if plan.object_code(e) is None]
    print(json.dumps({"traces": traces, "plain": len(plain)}, sort_keys=True))


if __name__ == "__main__":
    {"write": write, "inspect": inspect}[sys.argv[1]](sys.argv[2])
