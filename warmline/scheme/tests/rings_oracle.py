#!/usr/bin/env python3
"""The diagram's rings against networkx, and a plan with rings for the fragment lengths.

Usage: rings_oracle.py write DXF
       rings_oracle.py check RINGS_JSON [spanning]

`write` draws trace lines (the plan fixture's stored form): a square ring of sides 100 with
a fragment of 50 hanging off its corner (100, 0), and apart from it a square ring of sides
10. `check` reads {"edges": [[a, b], ...], "rings": [[v, ..., v], ...]}: every ring must be a
closed simple cycle of the graph, and the rings as many as the cycles of networkx's
cycle_basis and independent over GF(2); with `spanning` (a vertex with three later
neighbours closes a ring per pair of them) they need only span the same cycle space.
"""
import json
import os
import sys

import ezdxf
import networkx as nx

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "../../tests"))
from plan_fixture import TRACE, mark_kind, trace_map  # noqa: E402


def write(path):
    doc = ezdxf.new("R2010")
    msp = doc.modelspace()
    lines = [((0, 0), (100, 0)), ((100, 0), (100, 100)), ((100, 100), (0, 100)),
             ((0, 100), (0, 0)), ((100, 0), (150, 0)),
             ((500, 0), (510, 0)), ((510, 0), (510, 10)), ((510, 10), (500, 10)),
             ((500, 10), (500, 0))]
    for a, b in lines:
        mark_kind(msp.add_line(a, b), TRACE, trace_map())
    doc.saveas(path)


def rank_gf2(rows):
    rank = 0
    rows = list(rows)
    while rows:
        pivot = rows.pop()
        if pivot == 0:
            continue
        rank += 1
        low = pivot & -pivot
        rows = [r ^ pivot if r & low else r for r in rows]
    return rank


def check(path, spanning):
    with open(path, encoding="utf-8") as f:
        found = json.load(f)
    graph = nx.Graph()
    graph.add_edges_from(tuple(e) for e in found["edges"])
    index = {frozenset(e): i for i, e in enumerate(graph.edges())}
    vectors = []
    for ring in found["rings"]:
        if len(ring) < 4 or ring[0] != ring[-1] or len(set(ring[:-1])) != len(ring) - 1:
            print("not a simple closed ring:", ring)
            return 1
        bits = 0
        for a, b in zip(ring, ring[1:]):
            if not graph.has_edge(a, b):
                print("ring", ring, "uses no edge", a, b)
                return 1
            bits |= 1 << index[frozenset((a, b))]
        vectors.append(bits)
    expected = len(nx.cycle_basis(graph))
    if (len(vectors) != expected and not spanning) or rank_gf2(vectors) != expected:
        print("rings", len(vectors), "independent", rank_gf2(vectors), "cycle_basis", expected)
        return 1
    return 0


if __name__ == "__main__":
    if sys.argv[1] == "write":
        write(sys.argv[2])
        sys.exit(0)
    sys.exit(check(sys.argv[2], sys.argv[3:] == ["spanning"]))
