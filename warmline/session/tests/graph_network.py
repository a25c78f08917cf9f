#!/usr/bin/env python3
"""Seeded line networks for the trace-graph tests, and networkx's view of them.

Usage: graph_network.py write DXF SEED
       graph_network.py check DXF CHECKS_JSON

`write` draws a random part of the edges of a grid as trace lines (code 100 under tag
7500 of "KEST_WL", the data of "WL_TRACE"), each in a random direction and in a random
order, so that the network falls into several parts. `check` builds the graph of the lines
of model space with networkx (weight: the length) and compares the session's graph: the
source at the first line's start, the shortest distance to it of every vertex it reaches,
the connected parts and the number of edges.
"""
import json
import math
import os
import random
import sys

import ezdxf
import networkx as nx

# The trace segments' stored form is the plan fixture writer's.
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "../../tests"))
from plan_fixture import TRACE, mark_kind, trace_map  # noqa: E402


def write(path, seed):
    rng = random.Random(seed)
    size = 6
    edges = []
    for x in range(size):
        for y in range(size):
            if x + 1 < size:
                edges.append(((x, y), (x + 1, y)))
            if y + 1 < size:
                edges.append(((x, y), (x, y + 1)))
    # A few diagonals give paths of other lengths.
    edges += [((x, y), (x + 1, y + 1)) for x in range(size - 1) for y in range(size - 1)
              if rng.random() < 0.2]
    edges = [e for e in edges if rng.random() < 0.6]
    rng.shuffle(edges)
    doc = ezdxf.new("R2010")
    msp = doc.modelspace()
    scale = 12.5
    for a, b in edges:
        if rng.random() < 0.5:
            a, b = b, a
        line = msp.add_line((a[0] * scale, a[1] * scale), (b[0] * scale, b[1] * scale))
        mark_kind(line, TRACE, trace_map())
    doc.saveas(path)


def point(p):
    return (round(p[0], 6), round(p[1], 6))


def check(path, checks):
    with open(checks, encoding="utf-8") as f:
        found = json.load(f)
    doc = ezdxf.readfile(path)
    graph = nx.Graph()
    lines = [e for e in doc.modelspace() if e.dxftype() == "LINE"]
    for line in lines:
        a, b = point(line.dxf.start), point(line.dxf.end)
        graph.add_edge(a, b, weight=math.dist(a, b))
    faults = []
    source = point(lines[0].dxf.start)
    if point(found["source"]) != source:
        faults.append(f"source {found['source']} instead of {source}")
    if found["edges"] != graph.number_of_edges():
        faults.append(f"{found['edges']} edges instead of {graph.number_of_edges()}")
    distances = nx.single_source_dijkstra_path_length(graph, source)
    theirs = {point(p[:2]): p[2] for p in found["distances"]}
    if set(theirs) != set(distances):
        faults.append(f"reached {sorted(theirs)} instead of {sorted(distances)}")
    for vertex, distance in distances.items():
        if vertex in theirs and abs(theirs[vertex] - distance) > 1e-6:
            faults.append(f"{vertex}: {theirs[vertex]} instead of {distance}")
    parts = {frozenset(point(p) for p in part) for part in found["components"]}
    expected = {frozenset(part) for part in nx.connected_components(graph)}
    if parts != expected:
        faults.append(f"{len(parts)} parts instead of {len(expected)}")
    print("\n".join(faults))
    return 1 if faults else 0


if __name__ == "__main__":
    if sys.argv[1] == "write":
        write(sys.argv[2], int(sys.argv[3]))
        sys.exit(0)
    sys.exit(check(sys.argv[2], sys.argv[3]))
