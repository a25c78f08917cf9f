#!/usr/bin/env python3
"""Trace networks for the trace-graph test command, the scripts that drive it, and the
checks of what it printed and drew.

Usage: trace_graph.py write DXF NETWORK
       trace_graph.py script DXF TEST
       trace_graph.py check DXF SAVED OUTPUT TEST

NETWORK is "chain", "loop" (the chain and a segment ending where it starts) or a seed:
a jittered grid with a random part of its edges, so that every edge has a length of its
own and the network falls into parts. TEST is "walks", "paths", "draw" or "off".

The session numbers the vertices and edges as it inserts the segments, the last one of
model space first, start before end; `network` repeats that numbering.
"""
import math
import os
import random
import re
import sys

import ezdxf
import networkx as nx

sys.path.insert(0, os.path.dirname(__file__))
from plan_fixture import OBJECT_MARK, trace_segment  # noqa: E402

# Where the drawn copy of the graph goes, from its first vertex.
PLACEMENT = (500.0, 300.0)


def chain():
    return [((0.0, 0.0), (10.0, 0.0)), ((10.0, 0.0), (10.0, 7.0))]


def seeded(seed):
    rng = random.Random(seed)
    size = 5
    nodes = {(x, y): (x * 20.0 + rng.uniform(-4, 4), y * 20.0 + rng.uniform(-4, 4))
             for x in range(size) for y in range(size)}
    pairs = [((x, y), (x + dx, y + dy)) for x in range(size) for y in range(size)
             for dx, dy in ((1, 0), (0, 1)) if x + dx < size and y + dy < size]
    pairs = [p for p in pairs if rng.random() < 0.7]
    rng.shuffle(pairs)
    segments = []
    for a, b in pairs:
        if rng.random() < 0.5:
            a, b = b, a
        segments.append((tuple(round(c, 3) for c in nodes[a]),
                         tuple(round(c, 3) for c in nodes[b])))
    return segments


def segments_of(name):
    if name == "chain":
        return chain()
    if name == "loop":
        # First in model space, so inserted last: on a vertex there already it is a loop.
        return [((10.0, 7.0), (10.0, 7.0))] + chain()
    return seeded(int(name))


def write(path, name):
    doc = ezdxf.new("R2010")
    msp = doc.modelspace()
    for start, end in segments_of(name):
        trace_segment(msp, start, end)
    doc.saveas(path)


def point(p):
    return (round(p[0], 3), round(p[1], 3))


class Network:
    """The traces of a drawing numbered as the session numbers them."""

    def __init__(self, path):
        doc = ezdxf.readfile(path)
        self.lines = [e for e in doc.modelspace() if e.dxftype() == "LINE"]
        self.vertices = []
        self.edges = []
        index = {}
        for line in reversed(self.lines):
            ends = []
            for p in (point(line.dxf.start), point(line.dxf.end)):
                if p not in index:
                    index[p] = len(self.vertices)
                    self.vertices.append(p)
                ends.append(index[p])
            self.edges.append((ends[0], ends[1], math.dist(self.vertices[ends[0]],
                                                           self.vertices[ends[1]])))
        self.graph = nx.MultiGraph()
        self.graph.add_nodes_from(range(len(self.vertices)))
        for edge, (a, b, length) in enumerate(self.edges):
            self.graph.add_edge(a, b, key=edge, weight=length)
        self.source = index[point(self.lines[0].dxf.start)]

    def incident(self, vertex):
        """(edge, other end) per incidence, a loop twice."""
        found = []
        for edge, (a, b, _) in enumerate(self.edges):
            if a == vertex:
                found.append((edge, b))
            if b == vertex:
                found.append((edge, a))
        return found

    def part(self, vertex):
        return nx.node_connected_component(self.graph, vertex)

    def typed(self, vertex):
        x, y = self.vertices[vertex]
        return f"{x},{y}"

    def starts(self):
        return sorted({min(part) for part in nx.connected_components(self.graph)} |
                      {len(self.vertices) - 1})

    def pairs(self):
        rng = random.Random(len(self.vertices))
        return [tuple(rng.sample(range(len(self.vertices)), 2)) for _ in range(4)]


WALKS = (("вершиныШирину", " - "), ("ребрашИрину", "__"), ("вершиныГлубину", " - "),
         ("ребрагЛубину", "__"))


def script(path, test):
    net = Network(path)
    lines = []
    if test == "walks":
        for start in net.starts():
            for keyword, _ in WALKS:
                lines += ["ВЛ_ТЕСТ_ГРАФ", keyword, str(start)]
    elif test == "paths":
        for a, b in net.pairs():
            lines += ["ВЛ_ТЕСТ_ГРАФ", "путьВершины", net.typed(a), net.typed(b)]
        for vertex in range(len(net.vertices)):
            lines += ["ВЛ_ТЕСТ_ГРАФ", "найтиКисточнику", net.typed(vertex)]
    elif test == "draw":
        lines += ["ВЛ_ТЕСТ_ГРАФ", "", net.typed(0), f"{PLACEMENT[0]},{PLACEMENT[1]}"]
    elif test == "off":
        x, y = net.vertices[0]
        lines += ["ВЛ_ТЕСТ_ГРАФ", "", f"{x + 3},{y + 3}", f"{PLACEMENT[0]},{PLACEMENT[1]}"]
    print("\n".join(lines))


def numbers(text):
    return [int(n) for n in re.findall(r"\d+", text)]


def check_walks(net, output, faults):
    printed = [m.group(1) for m in re.finditer(r"\n((?:\d+ - )+|(?:\d+__)+)", output)]
    starts = net.starts()
    if len(printed) != len(starts) * len(WALKS):
        faults.append(f"{len(printed)} walks printed instead of {len(starts) * len(WALKS)}")
        return
    for i, start in enumerate(starts):
        bfs_v, bfs_e, dfs_v, dfs_e = (printed[i * 4 + k] for k in range(4))
        for text, (_, separator) in zip((bfs_v, bfs_e, dfs_v, dfs_e), WALKS):
            if not text.endswith(separator):
                faults.append(f"from {start}: {text!r} not separated by {separator!r}")
        check_breadth(net, start, numbers(bfs_v), numbers(bfs_e), faults)
        check_depth(net, start, numbers(dfs_v), numbers(dfs_e), faults)


def check_breadth(net, start, order, edges, faults):
    if sorted(order) != sorted(net.part(start)) or order[0] != start:
        faults.append(f"breadth from {start}: {order} is not its part from it")
        return
    position = {v: i for i, v in enumerate(order)}
    # Each vertex's parent is its earliest neighbour; the parents come in the order.
    last = 0
    for vertex in order[1:]:
        parent = min(position[o] for _, o in net.incident(vertex))
        if parent >= position[vertex] or parent < last:
            faults.append(f"breadth from {start}: {order} is no breadth-first order")
            return
        last = parent
    # The shorter edge is taken first, and an edge is listed from its first end processed.
    expected = []
    for vertex in order:
        for edge, other in sorted(net.incident(vertex), key=lambda i: net.edges[i[0]][2]):
            if position[other] >= position[vertex]:
                expected.append(edge)
    if edges != expected:
        faults.append(f"breadth edges from {start}: {edges} instead of {expected}")


def check_depth(net, start, order, edges, faults):
    part_edges = sorted(e for e, (a, _, _) in enumerate(net.edges) if a in net.part(start))
    if sorted(edges) != part_edges:
        faults.append(f"depth edges from {start}: {edges} are not its part's {part_edges}")
        return
    # Each edge leaves the latest vertex with an edge left, the longest of them.
    done = set()
    stack = [start]
    reached = [start]
    for edge in edges:
        while stack and all(e in done for e, _ in net.incident(stack[-1])):
            stack.pop()
        left = [(e, o) for e, o in net.incident(stack[-1]) if e not in done] if stack else []
        if not left or edge != max(left, key=lambda i: net.edges[i[0]][2])[0]:
            faults.append(f"depth edges from {start}: {edges} is no depth-first walk")
            return
        other = next(o for e, o in left if e == edge)
        done.add(edge)
        stack.append(other)
        if other not in reached:
            reached.append(other)
    if order != reached:
        faults.append(f"depth from {start}: {order} instead of {reached}")


def widths(polyline):
    """Per vertex its start and end width; one width for all is stored once."""
    constant = polyline.dxf.get("const_width", 0.0)
    return [(p[2], p[3]) if constant == 0.0 else (constant, constant)
            for p in polyline.get_points()]


def polylines(saved, width):
    doc = ezdxf.readfile(saved)
    return [e for e in doc.modelspace() if e.dxftype() == "LWPOLYLINE"
            and all(abs(s - width) < 1e-9 and abs(e - width) < 1e-9 for s, e in widths(e))]


def check_paths(net, saved, faults):
    weighted = nx.Graph()
    weighted.add_nodes_from(net.graph.nodes)
    for a, b, length in net.edges:
        weighted.add_edge(a, b, weight=length)
    index = {p: i for i, p in enumerate(net.vertices)}

    def drawn(line):
        return [index.get(point(xy(p))) for p in line.get_points()]

    between = polylines(saved, 0.25)
    expected = [nx.dijkstra_path(weighted, a, b) for a, b in net.pairs()
                if nx.has_path(weighted, a, b)]
    got = [drawn(line) for line in between]
    if got != expected:
        faults.append(f"shortest paths {got} instead of {expected}")
    if any(line.dxf.color != 1 for line in between):
        faults.append("a shortest path is not red")
    to_source = [drawn(line) for line in polylines(saved, 0.2)]
    expected = [nx.dijkstra_path(weighted, net.source, v) for v in range(len(net.vertices))
                if nx.has_path(weighted, net.source, v)]
    if to_source != expected:
        faults.append(f"paths to the source {to_source} instead of {expected}")


def xy(p):
    return (p[0], p[1])


def close(a, b):
    return math.dist(a, b) < 1e-6


def check_draw(net, saved, faults):
    doc = ezdxf.readfile(saved)
    # The traces carry the plug-in's data; what the command drew carries none.
    added = [e for e in doc.modelspace() if not e.has_xdata(OBJECT_MARK)]
    offset = (PLACEMENT[0] - net.vertices[0][0], PLACEMENT[1] - net.vertices[0][1])

    def moved(p):
        return (p[0] + offset[0], p[1] + offset[1])

    for e in doc.modelspace():
        for value in e.dxfattribs().values():
            if isinstance(value, (tuple, ezdxf.math.Vec3)) and any(map(math.isnan, value)):
                faults.append(f"{e.dxftype()} {e.dxf.handle} has no number in {value}")
            if isinstance(value, float) and math.isnan(value):
                faults.append(f"{e.dxftype()} {e.dxf.handle} has no number")
        if e.dxftype() == "LWPOLYLINE" and any(math.isnan(c) for p in e.get_points() for c in p):
            faults.append(f"polyline {e.dxf.handle} has no number")

    def kind(t, **where):
        return [e for e in added if e.dxftype() == t and all(
            abs(getattr(e.dxf, k) - v) < 1e-9 for k, v in where.items())]

    rings = kind("CIRCLE", radius=0.5)
    labels = kind("CIRCLE", radius=1.25)
    blue = [t for t in kind("TEXT", height=2.0) if t.dxf.color == 5]
    red = [t for t in kind("TEXT", height=2.0) if t.dxf.color == 1]
    for k, vertex in enumerate(net.vertices):
        at = moved(vertex)
        label = (at[0], at[1] + 1.5)
        if not any(close(xy(c.dxf.center), at) for c in rings):
            faults.append(f"no ring at vertex {k}")
        if not any(close(xy(c.dxf.center), label) and c.dxf.color == 5 for c in labels):
            faults.append(f"no blue label ring above vertex {k}")
        if not any(t.dxf.text == str(k) and close(xy(t.dxf.align_point), label)
                   and t.dxf.halign == 1 and t.dxf.valign == 2 for t in blue):
            faults.append(f"no centred number {k} above its vertex")
    counts = {"rings": (len(rings), len(net.vertices)), "labels": (len(labels), len(net.vertices)),
              "vertex numbers": (len(blue), len(net.vertices)),
              "edge numbers": (len(red), len(net.edges)),
              "net markings": (len([t for t in added if t.dxftype() == "TEXT" and t.dxf.color == 6]),
                               0)}
    wedges = [e for e in added if e.dxftype() == "LWPOLYLINE"]
    lines = [e for e in added if e.dxftype() == "LINE"]
    proper = [e for e in net.edges if e[0] != e[1]]
    counts["wedges"] = (len(wedges), len(proper))
    counts["lines"] = (len(lines), len(net.edges) + 2)
    for what, (got, expected) in counts.items():
        if got != expected:
            faults.append(f"{got} {what} instead of {expected}")
    for edge, (a, b, length) in enumerate(net.edges):
        s, e = moved(net.vertices[a]), moved(net.vertices[b])
        middle = ((s[0] + e[0]) / 2, (s[1] + e[1]) / 2)
        number = [t for t in red if t.dxf.text == str(edge)]
        if a == b:
            if not number or not close(xy(number[0].dxf.insert), middle):
                faults.append(f"the loop's number {edge} is not at its middle")
            continue
        wedge = [w for w in wedges if close(xy(w.get_points()[0]), middle)]
        if len(wedge) != 1:
            faults.append(f"edge {edge} has {len(wedge)} wedges")
            continue
        (m, tip) = [xy(p) for p in wedge[0].get_points()]
        w = (tip[0] - m[0], tip[1] - m[1])
        if abs(math.hypot(*w) - 1.5) > 1e-6 or abs(w[0] * (e[1] - s[1]) - w[1] * (e[0] - s[0])) > 1e-6:
            faults.append(f"edge {edge}'s wedge does not run along it")
        if widths(wedge[0]) != [(1.0, 0.0), (0.0, 0.0)]:
            faults.append(f"edge {edge}'s wedge is no wedge")
        if not number or not close(xy(number[0].dxf.insert), (m[0] - w[1], m[1] + w[0])):
            faults.append(f"edge {edge}'s number is not left of its wedge")
    source = moved(net.vertices[net.source])
    cross = [ln for ln in lines if close(((ln.dxf.start[0] + ln.dxf.end[0]) / 2,
                                          (ln.dxf.start[1] + ln.dxf.end[1]) / 2), source)
             and abs(math.dist(xy(ln.dxf.start), xy(ln.dxf.end)) - 3.0) < 1e-6]
    if len(cross) != 2:
        faults.append(f"{len(cross)} lines of the source's cross")


def check(path, saved, output_path, test):
    net = Network(path)
    with open(output_path, encoding="utf-8") as f:
        output = f.read()
    faults = []
    if test == "walks":
        check_walks(net, output, faults)
    elif test == "paths":
        check_paths(net, saved, faults)
    elif test == "draw":
        check_draw(net, saved, faults)
    elif test == "off":
        doc = ezdxf.readfile(saved)
        if len(doc.modelspace()) != len(net.lines):
            faults.append(f"{len(doc.modelspace()) - len(net.lines)} entities drawn")
    print("\n".join(faults))
    return 1 if faults else 0


if __name__ == "__main__":
    if sys.argv[1] == "write":
        write(sys.argv[2], sys.argv[3])
        sys.exit(0)
    if sys.argv[1] == "script":
        script(sys.argv[2], sys.argv[3])
        sys.exit(0)
    sys.exit(check(*sys.argv[2:6]))
