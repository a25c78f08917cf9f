"""A plan for the trace decoration's script test, written and read with the plan fixture.

    trace_decoration_plan.py write OUT.dxf
        a 1:500 plan with the trace (0, 0)-(100, 0)-(160, 40)-(100, 80) and, standing on it, a
        drop, an upward loop 8 units wide, a fixed support, two sliding supports (one at the
        shared end) and a leftward loop
    trace_decoration_plan.py expected OUT.dxf
        the leaders the plan should get: per segment its points in the decoration's order
        chained by nearest neighbour, pairs of one point left out; the dimension line on the
        left of a leader running within a right angle of the X axis, else on its right
    trace_decoration_plan.py inspect DRAWING.dxf
        the marked aligned dimensions' extension points in drawing order

One line a leader: "x1,y1 x2,y2 side", coordinates and the dimension line's distance from the
leader (positive on its left) to six decimals.
"""

import math
import os
import sys

import numpy

import plan_fixture as plan

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..",
                                "plan-commands", "tests"))
import leader_chain_oracle  # noqa: E402

SCALE = 500
SEGMENTS = [((0, 0), (100, 0)), ((100, 0), (160, 40)), ((160, 40), (100, 80))]
# How far the dimension line stands from its leader.
OFFSET = 5.0
DROPS = [(10, 0)]
# Position, side (0 left, 1 up) and width in drawing units.
LOOPS = [((30, 0), 1, 8.0), ((130, 20), 0, 6.0)]
FIXED = [(60, 0)]
SLIDING = [(80, 0), (100, 0)]


def write(out):
    doc = plan.new_plan()
    msp = doc.modelspace()
    plan.set_scale(doc, SCALE)
    for start, end in SEGMENTS:
        plan.trace_segment(msp, start, end)
    for pos in DROPS:
        plan.overfall(msp, pos)
    for pos, side, width in LOOPS:
        plan.compensator(msp, pos, sizes={"Ширина": width, "Высота": 3.0}, side=side)
    for pos in FIXED:
        plan.fixed_support(msp, pos)
    for pos in SLIDING:
        plan.sliding_support(msp, pos)
    doc.saveas(out)


def on(segment, pos):
    start, end = (numpy.array(p, dtype=float) for p in segment)
    along = end - start
    offset = numpy.array(pos, dtype=float) - start
    t = numpy.dot(offset, along) / numpy.dot(along, along)
    return abs(numpy.cross(along, offset)) < 1e-9 and -1e-9 <= t <= 1 + 1e-9


def points_of(segment):
    """The segment's ends, loops (an upward one as its two sides, w/2 · 1000/N along the
    segment, w its width in metres), fixed supports, sliding supports and drops."""
    start, end = segment
    points = [start, end]
    direction = numpy.subtract(end, start) / math.dist(start, end)
    for pos, side, width in LOOPS:
        if not on(segment, pos):
            continue
        if side in (1, 3):
            metres = width * SCALE / 1000
            half = direction * metres / 2 * 1000 / SCALE
            points += [tuple(numpy.add(pos, half)), tuple(numpy.subtract(pos, half))]
        else:
            points.append(pos)
    for kind in (FIXED, SLIDING, DROPS):
        points += [pos for pos in kind if on(segment, pos)]
    return [tuple(float(v) for v in point) for point in points]


def line(a, b, side):
    text = f"{a[0]:.6f},{a[1]:.6f} {b[0]:.6f},{b[1]:.6f} {side:.6f}"
    return text.replace("-0.000000", "0.000000")


def side_of(a, b):
    """The turn from the leader to the X axis decides the side, the world X axis here."""
    turn = -math.atan2(b[1] - a[1], b[0] - a[0]) % (2 * math.pi)
    return OFFSET if turn < math.pi / 2 or turn > 3 * math.pi / 2 else -OFFSET


def expected(_):
    for segment in SEGMENTS:
        for a, b in leader_chain_oracle.chain(points_of(segment)):
            if math.dist(a, b) >= 1e-6:
                print(line(a, b, side_of(a, b)))


def inspect(path):
    doc = plan.ezdxf.readfile(path)
    for dimension in doc.modelspace().query("DIMENSION"):
        if dimension.dimtype & 7 == 1 and dimension.has_xdata("WL_TRACE_DECORATION"):
            a, b, on_line = (numpy.array(p)[:2] for p in (
                dimension.dxf.defpoint2, dimension.dxf.defpoint3, dimension.dxf.defpoint))
            along = b - a
            side = numpy.cross(along, on_line - a) / numpy.linalg.norm(along)
            print(line(a, b, side))


if __name__ == "__main__":
    {"write": write, "expected": expected, "inspect": inspect}[sys.argv[1]](sys.argv[2])
