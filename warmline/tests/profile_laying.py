"""A profile drawing with a pipe and a plan whose route it follows, for laying and editing the
pipe on the profile, written with ezdxf; the saved pipe read back in the profile's terms.

    profile_laying.py write FRAMED.dxf PROFILE.dxf PLAN.dxf
        FRAMED holds the sample frame (turned by 30 degrees) with its trace from station 10,
        mark 105 to station 40, mark 106. PROFILE gets the traces 0 to 10 and 40 to 50 and two
        plain polylines: "outside", whose first two vertices lie outside every profile before
        stations 15 and 35 at marks 103 and 102.5, and "inside" through stations 12, 30 and 38
        at marks 103, 102.6 and 102.5. PLAN (1:500) gets the trace the profile follows,
        (0,0)-(20,0)-(20,60)-(40,60), stations 0-10, 10-40 and 40-50, and a natural ground mark
        at each of its vertices.
    profile_laying.py inspect DXF
        "trace S0 Z0 S1 Z1" (three decimals) per trace in station order, then "polylines N",
        the user's polylines left
    profile_laying.py line S0 Z0 TANGENT S...
        "S Z" (three decimals) at each station S on the line through (S0, Z0) falling by
        TANGENT per metre, by numpy
"""

import os
import sys

import ezdxf
import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "profile-trace", "tests"))
import plan_fixture as plan  # noqa: E402
import profile_traces as frame  # noqa: E402

SCALE = 500
ROUTE = [(0.0, 0.0), (20.0, 0.0), (20.0, 60.0), (40.0, 60.0)]
GROUND = [106.0, 106.5, 107.0, 106.8]
ADDED = [((0.0, 104.2), (10.0, 105.0)), ((40.0, 106.0), (50.0, 105.5))]
OUTSIDE = [(-500.0, -500.0), (-400.0, -500.0)]
OUTSIDE_ON_PROFILE = [(15.0, 103.0), (35.0, 102.5)]
INSIDE = [(12.0, 103.0), (30.0, 102.6), (38.0, 102.5)]
# The layer of the user's own polylines, which the reading counts.
USER_LAYER = "Эскиз"


def frame_handle(doc):
    return next(e.dxf.handle for e in doc.modelspace() if e.has_xdata("KEST_PROFILE"))


def write(framed, profile_out, plan_out):
    doc = ezdxf.readfile(framed)
    msp = doc.modelspace()
    for start, end in ADDED:
        plan.prof_trace(msp, frame.drawing_point(*start), frame.drawing_point(*end))
    drawn = {"layer": USER_LAYER}
    msp.add_lwpolyline(OUTSIDE + [frame.drawing_point(*p) for p in OUTSIDE_ON_PROFILE],
                       dxfattribs=drawn)
    msp.add_lwpolyline([frame.drawing_point(*p) for p in INSIDE], dxfattribs=drawn)
    doc.saveas(profile_out)
    handle = frame_handle(doc)
    drawing = plan.new_plan()
    plan.set_scale(drawing, SCALE)
    for number, (start, end) in enumerate(zip(ROUTE, ROUTE[1:])):
        how = 0 if number == 0 else 2
        plan.trace_segment(drawing.modelspace(), start, end, prof_ident=f"{handle}#{how};")
    for point, level in zip(ROUTE, GROUND):
        plan.elevation_mark(drawing.modelspace(), point, level, mark_type=0)
    drawing.saveas(plan_out)


def inspect(path):
    doc = ezdxf.readfile(path)
    traces, plain = [], 0
    for entity in doc.modelspace().query("LWPOLYLINE"):
        if entity.has_xdata("WL_ProfTrace"):
            ends = sorted(frame.profile_point(x, y) for x, y, *_ in entity.get_points())
            traces.append(ends)
        elif entity.dxf.layer == USER_LAYER:
            plain += 1
    for ends in sorted(traces):
        # Rounded first, so that a station a hair below 0 prints as 0.
        values = (round(value, 3) + 0.0 for end in ends for value in end)
        print("trace " + " ".join(f"{value:.3f}" for value in values))
    print(f"polylines {plain}")


def line(s0, z0, tangent, *stations):
    at = np.array(stations)
    for s, z in zip(at, z0 - (at - s0) * tangent):
        print(f"{s:.3f} {z:.3f}")


if __name__ == "__main__":
    frame.turn_frame(30.0)
    mode, *rest = sys.argv[1:]
    if mode == "write":
        write(*rest)
    elif mode == "inspect":
        inspect(*rest)
    elif mode == "line":
        line(*(float(value) for value in rest))
    else:
        raise SystemExit(f"unknown mode {mode}")
