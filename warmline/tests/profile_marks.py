"""A plan and its profile for the marks along a trace, written with ezdxf, and the marks at plan
points by numpy's interpolation.

    profile_marks.py write FRAMED.dxf PROFILE.dxf PLAN.dxf
        FRAMED holds the sample frame (turned by 30 degrees) with its trace from station 10,
        mark 105 to station 40, mark 106. PROFILE gets four more traces on it: 0 to 4, 4 to
        10, a vertical step down by 0.4 m at station 40, and 40 to 50. PLAN (1:500) gets the
        trace the profile follows: (0,0)-(20,0)-(20,60)-(40,60), stations 0-10, 10-40 and 40-50.
    profile_marks.py marks X1 Y1 X2 Y2
        "StartMark: Z1" and "EndMark: Z2" (six decimals), the pipe's marks at the two plan
        points, each found by its station along the plan route; at the step a point takes the
        mark on the other point's side, and one point given twice the marks before and after
"""

import os
import sys

import ezdxf
import numpy as np

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..",
                                "profile-trace", "tests"))
import plan_fixture as plan  # noqa: E402
import profile_traces as frame  # noqa: E402

SCALE = 500
ROUTE = [(0.0, 0.0), (20.0, 0.0), (20.0, 60.0), (40.0, 60.0)]
# The pipe's breaks: station and mark; the frame's own trace gives 10 to 40, then the pipe
# steps down at the vertex (20,60).
PIPE = [(0.0, 104.2), (4.0, 104.5), (10.0, 105.0), (40.0, 106.0), (40.0, 105.6), (50.0, 105.5)]
ADDED = [(0, 1), (1, 2), (3, 4), (4, 5)]


def frame_handle(doc):
    return next(e.dxf.handle for e in doc.modelspace() if e.has_xdata("KEST_PROFILE"))


def write(framed, profile_out, plan_out):
    frame.turn_frame(30.0)
    doc = ezdxf.readfile(framed)
    msp = doc.modelspace()
    for a, b in ADDED:
        plan.prof_trace(msp, frame.drawing_point(*PIPE[a]), frame.drawing_point(*PIPE[b]))
    doc.saveas(profile_out)
    handle = frame_handle(doc)
    drawing = plan.new_plan()
    plan.set_scale(drawing, SCALE)
    for number, (start, end) in enumerate(zip(ROUTE, ROUTE[1:])):
        how = 0 if number == 0 else 2
        plan.trace_segment(drawing.modelspace(), start, end, prof_ident=f"{handle}#{how};")
    drawing.saveas(plan_out)


def station(x, y):
    """The metres along the route to its nearest point, a drawing unit being SCALE mm."""
    best, along = None, 0.0
    point = np.array([x, y])
    for start, end in zip(ROUTE, ROUTE[1:]):
        a, b = np.array(start), np.array(end)
        length = np.linalg.norm(b - a)
        t = np.clip(np.dot(point - a, b - a) / length**2, 0.0, 1.0)
        off = np.linalg.norm(a + t * (b - a) - point)
        if best is None or off < best[0]:
            best = (off, along + t * length)
        along += length
    return best[1] * SCALE / 1000.0


def mark(at, after):
    """The pipe's mark at a station; at a step the one after it or the one before."""
    at_step = [z for s, z in PIPE if abs(s - at) < 1e-9]
    if len(at_step) == 2:
        return at_step[1] if after else at_step[0]
    stations, heights = zip(*PIPE)
    return np.interp(at, stations, heights)


def marks(x1, y1, x2, y2):
    first, second = station(x1, y1), station(x2, y2)
    if abs(first - second) < 1e-9:
        found = (mark(first, False), mark(first, True))
    else:
        found = (mark(first, second > first), mark(second, first > second))
    for name, z in zip(("StartMark", "EndMark"), found):
        print(f"{name}: {z:.6f}")


if __name__ == "__main__":
    mode, *rest = sys.argv[1:]
    if mode == "write":
        write(*rest)
    elif mode == "marks":
        marks(*(float(value) for value in rest))
    else:
        raise SystemExit(f"unknown mode {mode}")
