#!/usr/bin/python3
"""Writes the random route networks of the trace-graph tests and what networkx computes
for them: shortest-path trees, shortest paths and the two walks.

Run with Debian's python3 (python3-networkx); the output is committed beside this script:
    /usr/bin/python3 make_networks.py

Every network is tree-shaped with a few rings; shortest paths are unique by a clear margin,
so any correct search must give the same paths. Segments keep the vertices' exact
coordinates, and vertices are numbered as the graph numbers them: by first appearance,
the start of a segment before its end.

File layout, one record per line:
    segment x1 y1 x2 y2                      in insertion order; edge i is segment i
    vertex i x y                             the expected numbering
    source v
    tree v reached distance path...          path from the source to v, v last
    flow e reversed                          1 when the flow runs from end to start
    path from to found vertices...
    dfs-vertices start order... / dfs-edges / bfs-vertices / bfs-edges
"""

import math
import os
import random

import networkx as nx

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "networks")
SEED = 20240516
MIN_GAP = 1.0  # no two vertices closer than this
MARGIN = 1e-7  # relative margin by which every shortest path beats the next best


def length(p, q):
    dx = p[0] - q[0]
    dy = p[1] - q[1]
    return math.sqrt(dx * dx + dy * dy)


def far_enough(points, p):
    return all(length(p, q) >= MIN_GAP for q in points)


def grow_part(rng, count, rings, origin, points, pairs):
    """A random tree of `count` vertices around `origin`, then `rings` chords between near
    vertices; appends to `points` (index = position) and `pairs` (vertex index pairs)."""
    first = len(points)
    points.append(origin)
    while len(points) - first < count:
        parent = first + rng.randrange(len(points) - first)
        angle = rng.uniform(0.0, 2.0 * math.pi)
        reach = rng.uniform(5.0, 80.0)
        p = (points[parent][0] + reach * math.cos(angle), points[parent][1] + reach * math.sin(angle))
        if far_enough(points, p):
            points.append(p)
            pairs.append((parent, len(points) - 1))
    joined = {frozenset(pair) for pair in pairs}
    added = 0
    attempts = 0
    while added < rings and attempts < 100 * rings:
        attempts += 1
        u = first + rng.randrange(count)
        near = sorted(range(first, first + count), key=lambda v: length(points[u], points[v]))[1:6]
        v = rng.choice(near)
        if frozenset((u, v)) not in joined:
            joined.add(frozenset((u, v)))
            pairs.append((u, v))
            added += 1


def make_segments(rng, parts, offset):
    points, pairs = [], []
    for count, rings, centre in parts:
        grow_part(rng, count, rings, (offset + centre[0], offset + centre[1]), points, pairs)
    segments = []
    for u, v in pairs:
        if rng.random() < 0.5:
            u, v = v, u
        segments.append((points[u], points[v]))
    rng.shuffle(segments)
    return segments


def number_vertices(segments):
    index = {}
    for start, end in segments:
        for p in (start, end):
            if p not in index:
                index[p] = len(index)
    return index


def build_graph(segments, index):
    graph = nx.Graph()
    graph.add_nodes_from(range(len(index)))
    edge_of = {}
    for e, (start, end) in enumerate(segments):
        a, b = index[start], index[end]
        graph.add_edge(a, b, weight=length(start, end))
        edge_of[frozenset((a, b))] = e
    return graph, edge_of


def by_length(graph, longest_first):
    """A copy whose neighbour order is by edge length; Python's sort is stable, so equal
    lengths keep the order in which the edges were added, as the graph's incidence lists."""
    ordered = graph.copy()
    sign = -1.0 if longest_first else 1.0
    for u in ordered.nodes:
        order = sorted(graph.adj[u], key=lambda v: sign * graph[u][v]["weight"])
        ordered._adj[u] = {v: ordered._adj[u][v] for v in order}
    return ordered


def unique_tree(graph, root):
    """Distances and paths from the root; None when some shortest path is not unique."""
    distance, paths = nx.single_source_dijkstra(graph, root)
    for v, d in distance.items():
        if v == root:
            continue
        tight = [u for u in graph[v] if u in distance and
                 distance[u] + graph[u][v]["weight"] <= d * (1.0 + MARGIN)]
        if len(tight) != 1:
            return None
    return distance, paths


def write_network(name, rng, parts, offset):
    while True:
        segments = make_segments(rng, parts, offset)
        index = number_vertices(segments)
        graph, edge_of = build_graph(segments, index)
        vertices = list(range(len(index)))
        source = rng.choice(vertices)
        roots = [source] + rng.sample(vertices, 3)
        trees = {r: unique_tree(graph, r) for r in roots}
        if all(tree is not None for tree in trees.values()):
            break

    lines = ["# written by make_networks.py; do not edit"]
    for start, end in segments:
        lines.append("segment %r %r %r %r" % (start[0], start[1], end[0], end[1]))
    for p, i in sorted(index.items(), key=lambda item: item[1]):
        lines.append("vertex %d %r %r" % (i, p[0], p[1]))

    lines.append("source %d" % source)
    distance, paths = trees[source]
    for v in vertices:
        if v in distance:
            lines.append("tree %d 1 %r %s" % (v, distance[v], " ".join(map(str, paths[v]))))
        else:
            lines.append("tree %d 0" % v)
    for e, (start, end) in enumerate(segments):
        ds = distance.get(index[start], math.inf)
        de = distance.get(index[end], math.inf)
        lines.append("flow %d %d" % (e, 1 if de < ds else 0))

    for root in roots[1:]:
        root_distance, root_paths = trees[root]
        for target in rng.sample(vertices, min(12, len(vertices))):
            if target in root_distance:
                lines.append("path %d %d 1 %s" % (root, target, " ".join(map(str, root_paths[target]))))
            else:
                lines.append("path %d %d 0" % (root, target))

    longest_first = by_length(graph, True)
    shortest_first = by_length(graph, False)
    for start in roots:
        dfs_edges = list(nx.edge_dfs(longest_first, start))
        dfs_vertices = [start]
        for _, v in dfs_edges:
            if v not in dfs_vertices:
                dfs_vertices.append(v)
        bfs_vertices = [start] + [v for _, v in nx.bfs_edges(shortest_first, start)]
        bfs_edges = list(nx.edge_bfs(shortest_first, start))
        lines.append("dfs-vertices %d %s" % (start, " ".join(map(str, dfs_vertices))))
        lines.append("dfs-edges %d %s" % (start, " ".join(str(edge_of[frozenset(e[:2])]) for e in dfs_edges)))
        lines.append("bfs-vertices %d %s" % (start, " ".join(map(str, bfs_vertices))))
        lines.append("bfs-edges %d %s" % (start, " ".join(str(edge_of[frozenset(e[:2])]) for e in bfs_edges)))

    with open(os.path.join(OUT, name + ".txt"), "w") as out:
        out.write("\n".join(lines) + "\n")


def main():
    rng = random.Random(SEED)
    os.makedirs(OUT, exist_ok=True)
    # name: parts as (vertex count, rings, centre), coordinate offset
    networks = {
        "small-rings": ([(12, 3, (0.0, 0.0))], 0.0),
        "tree-40": ([(40, 0, (0.0, 0.0))], 0.0),
        "rings-120": ([(120, 18, (0.0, 0.0))], 0.0),
        "two-parts": ([(60, 6, (0.0, 0.0)), (25, 3, (5000.0, 0.0))], 0.0),
        "city-800": ([(800, 60, (0.0, 0.0))], 1.0e6),
        "city-1500": ([(1500, 120, (0.0, 0.0)), (40, 4, (-4000.0, 3000.0))], 2.5e6),
    }
    for name, (parts, offset) in networks.items():
        write_network(name, rng, parts, offset)


if __name__ == "__main__":
    main()
