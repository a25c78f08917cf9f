"""Seeded trace networks with thermal units, compensators and fixed supports, written with the
plan fixture, and the numbers a walk of the trace graph gives them (networkx for the paths).

    numbering_plan.py write OUT.dxf SEED
        a 1:500 plan: a random tree of trace segments from (0, 0), a second tree apart from
        it, thermal units on some vertices, compensators and fixed supports inside segments
    numbering_plan.py single OUT.dxf
        a 1:500 plan of one segment (0, 0)-(50, 0) with fixed supports at x 30 and 10 and
        compensators at x 40, 5 and 20, in this drawing order
    numbering_plan.py single-locked OUT.dxf
        single's plan with the fixed supports on a layer of their own, "ОПОРЫ", locked
    numbering_plan.py expect DRAWING.dxf X Y WALK
        as JSON, handle to the name each object of the part holding the vertex (X, Y) gets
        when the kinds are numbered along the walk ("dfs" or "wfs") from it
    numbering_plan.py picks DRAWING.dxf SEED
        three vertices of the part holding (0, 0), one "x,y" a line: the ends of its longest
        path between leaves and a vertex inside it (the seed chooses among equals and inside)
    numbering_plan.py along DRAWING.dxf SEED
        as JSON, handle to the number each thermal unit gets along that path from its first
        vertex
    numbering_plan.py inspect DRAWING.dxf
        as JSON, handle to the text of each numbered object's label
    numbering_plan.py places DRAWING.dxf
        per object in drawing order its code, x and the text of its label, one a line

The walks: depth-first follows the longest edge not yet walked from the current vertex and
goes back along the way it came when there is none; breadth-first takes the vertices in the
order found, each one's edges shortest first, skipping edges to vertices already processed.
Ties keep the order in which the vertex got its edges, the drawing order.
"""

import json
import math
import random
import sys

import networkx

import plan_fixture as plan

LABEL_KEYS = {plan.THERMAL_UNIT: "WL_TERMALUNIT_NOTE", plan.COMPENSATOR: "WL_PCOMPENSATOR_NOTE",
              plan.FIXED_SUPPORT: "WL_BEARING_NOTE"}
NUMBERED = (plan.THERMAL_UNIT, plan.COMPENSATOR, plan.FIXED_SUPPORT)


def random_tree(rng, origin, count):
    vertices = [origin]
    segments = []
    while len(segments) < count:
        a = rng.choice(vertices)
        angle = rng.uniform(0, 2 * math.pi)
        length = rng.uniform(20, 60)
        b = (round(a[0] + length * math.cos(angle), 3), round(a[1] + length * math.sin(angle), 3))
        vertices.append(b)
        # Half of the segments drawn from the new vertex back.
        segments.append((a, b) if rng.random() < 0.5 else (b, a))
    return vertices, segments


def write(out, seed):
    rng = random.Random(int(seed))
    doc = plan.new_plan()
    for key in LABEL_KEYS.values():
        doc.appids.new(key)
    msp = doc.modelspace()
    plan.set_scale(doc, 500)
    parts = [random_tree(rng, (0.0, 0.0), 12), random_tree(rng, (5000.0, 0.0), 3)]
    for vertices, segments in parts:
        for start, end in segments:
            plan.trace_segment(msp, start, end)
        for vertex in rng.sample(vertices, 4):
            plan.thermal_unit(msp, vertex)
        for start, end in segments:
            for _ in range(rng.randint(0, 2)):
                t = rng.uniform(0.1, 0.9)
                point = (start[0] + t * (end[0] - start[0]), start[1] + t * (end[1] - start[1]))
                if rng.random() < 0.5:
                    plan.fixed_support(msp, point)
                else:
                    plan.compensator(msp, point)
    doc.saveas(out)


def single(out, locked=False):
    doc = plan.new_plan()
    for key in LABEL_KEYS.values():
        doc.appids.new(key)
    msp = doc.modelspace()
    plan.set_scale(doc, 500)
    plan.trace_segment(msp, (0, 0), (50, 0))
    if locked:
        doc.layers.add("ОПОРЫ").lock()
    for x in (30, 10):
        support = plan.fixed_support(msp, (x, 0))
        if locked:
            support.dxf.layer = "ОПОРЫ"
    for x in (40, 5, 20):
        plan.compensator(msp, (x, 0))
    doc.saveas(out)


def on_segment(point, start, end):
    along = math.dist(start, point) + math.dist(point, end)
    return abs(along - math.dist(start, end)) < 1e-6


def network(msp):
    """The segments in drawing order, each vertex's edges in the order it got them, and the
    graph weighted by length."""
    segments = [(tuple(line.dxf.start)[:2], tuple(line.dxf.end)[:2])
                for line in plan.objects(msp, plan.TRACE)]
    edges_at = {}
    graph = networkx.Graph()
    for index, (start, end) in enumerate(segments):
        for end_point in (start, end):
            edges_at.setdefault(end_point, []).append(index)
        graph.add_edge(start, end, weight=math.dist(start, end))
    return segments, edges_at, graph


def other_end(segment, vertex):
    return segment[1] if segment[0] == vertex else segment[0]


def depth_first(segments, edges_at, start):
    walk, walked, way = [], set(), [start]
    while way:
        free = [e for e in edges_at[way[-1]] if e not in walked]
        if not free:
            way.pop()
            continue
        edge = max(free, key=lambda e: math.dist(*segments[e]))
        walked.add(edge)
        walk.append(edge)
        way.append(other_end(segments[edge], way[-1]))
    return walk


def breadth_first(segments, edges_at, start):
    walk, found, processed, queue = [], {start}, set(), [start]
    while queue:
        vertex = queue.pop(0)
        for edge in sorted(edges_at[vertex], key=lambda e: math.dist(*segments[e])):
            other = other_end(segments[edge], vertex)
            if other in processed:
                continue
            walk.append(edge)
            if other not in found:
                found.add(other)
                queue.append(other)
        processed.add(vertex)
    return walk


def number_along(msp, segments, graph, walk, start, kinds):
    """Handle to name of each object of the kinds on the walk's edges, numbered from the near
    end of each edge, an object at its first place."""
    names = {}
    for code, form in kinds:
        objects = [(e.dxf.handle, tuple(e.dxf.insert)[:2]) for e in plan.objects(msp, code)]
        order = []
        for edge in walk:
            a, b = segments[edge]
            to_a = networkx.shortest_path(graph, start, a, weight="weight")
            to_b = networkx.shortest_path(graph, start, b, weight="weight")
            near, far = (b, a) if len(to_a) > len(to_b) else (a, b)
            on = [(math.dist(near, p), h) for h, p in objects if on_segment(p, near, far)]
            for _, handle in sorted(on):
                if handle not in order:
                    order.append(handle)
        names.update({handle: form.format(n) for n, handle in enumerate(order, 1)})
    return names


def expect(path, x, y, walk_name):
    msp = plan.ezdxf.readfile(path).modelspace()
    segments, edges_at, graph = network(msp)
    start = min(edges_at, key=lambda v: math.dist(v, (float(x), float(y))))
    walk = (depth_first if walk_name == "dfs" else breadth_first)(segments, edges_at, start)
    kinds = ((plan.THERMAL_UNIT, "{}"), (plan.COMPENSATOR, "К-{}"), (plan.FIXED_SUPPORT, "Н-{}"))
    names = number_along(msp, segments, graph, walk, start, kinds)
    print(json.dumps(names, ensure_ascii=False, sort_keys=True))


def contour_picks(graph, seed):
    """Three vertices of the part holding (0, 0): the ends of the longest path between two of
    its leaves and a vertex inside it, so that the joined path walks no edge twice."""
    part = graph.subgraph(networkx.node_connected_component(graph, (0.0, 0.0)))
    leaves = sorted(v for v in part if part.degree(v) == 1)
    rng = random.Random(int(seed))
    a, c = max(((a, c) for a in leaves for c in leaves if a < c),
               key=lambda pair: (len(networkx.shortest_path(part, *pair, weight="weight")),
                                 rng.random()))
    way = networkx.shortest_path(part, a, c, weight="weight")
    return [a, rng.choice(way[1:-1]), c], way


def picks(path, seed):
    graph = network(plan.ezdxf.readfile(path).modelspace())[2]
    for x, y in contour_picks(graph, seed)[0]:
        print(f"{x!r},{y!r}")


def along(path, seed):
    msp = plan.ezdxf.readfile(path).modelspace()
    segments, _, graph = network(msp)
    way = contour_picks(graph, seed)[1]
    walk = [next(i for i, s in enumerate(segments) if set(s) == {u, v})
            for u, v in zip(way, way[1:])]
    names = number_along(msp, segments, graph, walk, way[0], ((plan.THERMAL_UNIT, "{}"),))
    print(json.dumps(names, ensure_ascii=False, sort_keys=True))


def inspect(path):
    msp = plan.ezdxf.readfile(path).modelspace()
    names = {}
    for code in NUMBERED:
        for entity in plan.objects(msp, code):
            labels = plan.labels_of(msp, LABEL_KEYS[code], entity.dxf.handle)
            if labels:
                names[entity.dxf.handle] = plan.label_text(labels[0])
    print(json.dumps(names, ensure_ascii=False, sort_keys=True))


def places(path):
    msp = plan.ezdxf.readfile(path).modelspace()
    for entity in msp:
        code = plan.object_code(entity)
        if code in NUMBERED:
            labels = plan.labels_of(msp, LABEL_KEYS[code], entity.dxf.handle)
            print(code, round(entity.dxf.insert.x, 6), plan.label_text(labels[0]) if labels else "")


if __name__ == "__main__":
    {"write": write, "single": single,
     "single-locked": lambda out: single(out, locked=True), "expect": expect, "picks": picks, "along": along,
     "inspect": inspect, "places": places}[sys.argv[1]](*sys.argv[2:])
