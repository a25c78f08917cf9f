#!/usr/bin/env python3
"""Plans for the network diagram, written with the plan fixture, and the saved diagram read
back with ezdxf and checked with shapely and networkx.

Usage: scheme_plan.py write PLAN OUT.dxf
       scheme_plan.py lock-current PLAN.dxf
       scheme_plan.py diagram SAVED.dxf
`write` draws the named plan of PLANS at 1:500: trace segments (start, end, section, section
direction, which the session's graph sets anew from the flow) and, for "objects", a fixed support, a characteristic point, a loop turned up and a
bellows on the first segment, a support off every segment.
`lock-current` locks the plan's current layer, on which the diagram's parts are first made.
`diagram` prints what the saved diagram holds, a line each:
  nets N, pipes N, marks N, sections N, notes N, angles N
  axis x1 y1 x2 y2 (sorted, two decimals)
  pipe MARK x1 y1 x2 y2
  parallel yes|no: every pipe line parallel to an axis at a whole multiple of 1.5
  joined N: the pipe lines of one mark that share an end point (shapely's intersection),
  components N: networkx's connected parts of the axes
  layer LAYER TYPE N: the entities on the diagram's layers
  circle x y r: the characteristic points' circles
"""
import math
import os
import sys

import ezdxf
import networkx as nx
from shapely.geometry import LineString, Point

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "../../tests"))
import plan_fixture as plan  # noqa: E402

PLANS = {
    "straight": [((100, 50), (200, 50), "1", 1)],
    # The network runs from the first trace's start: against the drawn (100, 50)-(200, 50).
    "reversed": [((200, 50), (300, 50), "1", 1), ((100, 50), (200, 50), "1", 1)],
    "northeast": [((0, 0), (30, 40), "1", 1)],
    "tee": [((0, 0), (100, 0), "1", 1), ((100, 0), (200, 0), "1", 1),
            ((100, 0), (100, 100), "1", 1)],
    "two": [((0, 0), (100, 0), "1", 1), ((0, 500), (100, 500), "1", 1)],
    "nosection": [((0, 0), (100, 0), "9", 1)],
    "objects": [((0, 0), (100, 0), "1", 1), ((100, 0), (100, 60), "1", 1)],
}


def write(name, out):
    doc = plan.new_plan()
    msp = doc.modelspace()
    plan.set_scale(doc, 500)
    for start, end, section, direction in PLANS[name]:
        plan.trace_segment(msp, start, end, section=section, direction=direction)
    if name == "objects":
        plan.fixed_support(msp, (10, 0), ordinate="НО-1")
        plan.fixed_support(msp, (50, 30), ordinate="В стороне")
        plan.char_point(msp, (40, 0), ordinate="ХТ-1")
        plan.compensator(msp, (60, 0), side=0, sizes={"Ширина": 2.0})
        plan.compensator(msp, (100, 30), angle=math.pi / 2, ins_type=1, length=0.8)
    doc.saveas(out)


def lock_current(path):
    doc = ezdxf.readfile(path)
    doc.layers.get(doc.header.get("$CLAYER", "0")).lock()
    doc.saveas(path)


def rounded(values):
    return " ".join(f"{v:.2f}" for v in values)


def diagram(path):
    msp = ezdxf.readfile(path).modelspace()
    axes = [LineString([e.dxf.start.vec2, e.dxf.end.vec2])
            for e in msp.query('LINE[layer=="ВЛ_СХЕМА_ОСЬ_ТРАССЫ"]')]
    pipes = [LineString([e.dxf.start.vec2, e.dxf.end.vec2])
             for e in msp.query('LINE[layer=="ВЛ_СХЕМА_СЕТЬ"]')]
    marks = msp.query('MTEXT[layer=="ВЛ_СХЕМА_СЕТЬ_МАРКИРОВКА"]')
    # A pipe line's mark is the mark text nearest the line.
    named = []
    for line in pipes:
        nearest = min(marks, key=lambda m: line.distance(Point(m.dxf.insert.vec2)))
        named.append((nearest.text, line))
    sections = msp.query("KESTSECTION")
    print(f"nets {len(axes)}, pipes {len(pipes)}, marks {len(marks)}, "
          f"sections {len(sections)}, "
          f"notes {sum(1 for e in msp if e.has_xdata('WL_SCH_NET_NOTE'))}, "
          f"angles {sum(1 for e in msp if e.has_xdata('WL_SCH_NET_ANG_DIM'))}")
    for axis in sorted(axes, key=lambda a: a.coords[:]):
        print("axis", rounded([c for p in axis.coords for c in p]))
    for mark, line in sorted(named, key=lambda n: (n[0], n[1].coords[:])):
        print("pipe", mark, rounded([c for p in line.coords for c in p]))
    print("parallel", "yes" if all(_beside_an_axis(line, axes) for _, line in named) else "no")
    joined = 0
    for i, (mark, a) in enumerate(named):
        for other, b in named[i + 1:]:
            if mark == other and a.intersects(b):
                meet = a.intersection(b)
                ends = [Point(p) for p in a.coords[:] + b.coords[:]]
                joined += isinstance(meet, Point) and sum(
                    1 for e in ends if e.distance(meet) < 1e-6) == 2
    print("joined", joined)
    graph = nx.Graph()
    for axis in axes:
        a, b = (tuple(round(c, 6) for c in p) for p in axis.coords)
        graph.add_edge(a, b)
    print("components", nx.number_connected_components(graph))
    kinds = {}
    for e in msp:
        # The plug-in's own entity classes are unknown to ezdxf: counted by their type.
        layer = e.dxf.layer if e.dxf.is_supported("layer") else ""
        if layer.startswith("ВЛ_СХЕМА") or not layer:
            kind = f"{layer or '-'} {e.dxftype()}"
            kinds[kind] = kinds.get(kind, 0) + 1
    for kind in sorted(kinds):
        print("layer", kind, kinds[kind])
    for circle in msp.query('CIRCLE[layer=="ВЛ_СХЕМА_ХТ"]'):
        print("circle", rounded([circle.dxf.center.x, circle.dxf.center.y, circle.dxf.radius]))


def _beside_an_axis(line, axes):
    (x1, y1), (x2, y2) = line.coords
    for axis in axes:
        (a1, b1), (a2, b2) = axis.coords
        cross = (x2 - x1) * (b2 - b1) - (y2 - y1) * (a2 - a1)
        if abs(cross) > 1e-6 * line.length * axis.length:
            continue
        offset = axis.distance(Point(x1, y1))
        if abs(offset / 1.5 - round(offset / 1.5)) < 1e-6:
            return True
    return False


if __name__ == "__main__":
    {"write": write, "lock-current": lock_current, "diagram": diagram}[sys.argv[1]](*sys.argv[2:])
