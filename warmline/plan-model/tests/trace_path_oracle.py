"""The path a walk through picked trace vertices must give: networkx's shortest paths
(weighted by length) joined pick by pick, printed as one "x,y" line per path point.

    trace_path_oracle.py SEGMENTS PICKS    (both as "x1,y1,x2,y2;..." and "x,y;...")
"""
import math
import sys

import networkx


def points(text, size):
    values = [float(v) for v in text.replace(";", ",").split(",")]
    return [tuple(values[i:i + size]) for i in range(0, len(values), size)]


graph = networkx.Graph()
for x1, y1, x2, y2 in points(sys.argv[1], 4):
    graph.add_edge((x1, y1), (x2, y2), weight=math.dist((x1, y1), (x2, y2)))
picks = points(sys.argv[2], 2)
path = [picks[0]]
for a, b in zip(picks, picks[1:]):
    path += networkx.shortest_path(graph, a, b, weight="weight")[1:]
for x, y in path:
    print(f"{x:g},{y:g}")
