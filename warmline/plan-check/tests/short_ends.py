#!/usr/bin/env python3
"""Seeded trace drawings for the automatic check, and shapely's view of their short ends.

Usage: short_ends.py write DXF SEED
       short_ends.py check DXF FINDINGS_JSON

`write` draws random trace segments (all with a section number) and, beside some of them,
a segment whose start lies 0, 0.0005 or 0.002 drawing units off a point inside another one.
`check` numbers the vertices and edges as the session's graph does (the segments go in from
the last to the first; an end less than 0.001 from a vertex is that vertex; a second segment
between two vertices is dropped) and lists, by vertex then edge, every vertex lying more than
1e-6 and less than 0.001 from a segment it is not an end of. The findings' area corners must
be that list.
"""
import json
import math
import os
import random
import sys

import ezdxf
from shapely.geometry import LineString, Point

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../tests"))
from plan_fixture import TRACE, object_code, trace_segment  # noqa: E402

OFFSETS = (0.0, 0.0005, 0.002)


def write(path, seed):
    rng = random.Random(seed)
    doc = ezdxf.new("R2010")
    msp = doc.modelspace()
    lines = []
    for _ in range(40):
        start = (rng.uniform(0, 500), rng.uniform(0, 500))
        angle = rng.uniform(0, 2 * math.pi)
        length = rng.uniform(5, 60)
        end = (start[0] + length * math.cos(angle), start[1] + length * math.sin(angle))
        lines.append((start, end))
    near = []
    for k in range(12):
        (ax, ay), (bx, by) = lines[rng.randrange(len(lines))]
        t = rng.uniform(0.2, 0.8)
        length = math.hypot(bx - ax, by - ay)
        nx, ny = -(by - ay) / length, (bx - ax) / length
        offset = OFFSETS[k % len(OFFSETS)]
        start = (ax + t * (bx - ax) + offset * nx, ay + t * (by - ay) + offset * ny)
        near.append((start, (start[0] + 20 * nx, start[1] + 20 * ny)))
    segments = lines + near
    rng.shuffle(segments)
    for start, end in segments:
        trace_segment(msp, start, end, section="1")
    doc.saveas(path)


def graph(path):
    doc = ezdxf.readfile(path)
    segments = [((e.dxf.start.x, e.dxf.start.y), (e.dxf.end.x, e.dxf.end.y))
                for e in doc.modelspace() if e.dxftype() == "LINE" and object_code(e) == TRACE]
    vertices, edges = [], []

    def vertex(p):
        for i, v in enumerate(vertices):
            if math.dist(v, p) < 0.001:
                return i
        vertices.append(p)
        return len(vertices) - 1

    for start, end in reversed(segments):
        a, b = vertex(start), vertex(end)
        if not any({a, b} == {c, d} for c, d, _ in edges):
            edges.append((a, b, (start, end)))
    return vertices, edges


def check(path, findings_path):
    vertices, edges = graph(path)
    expected = []
    for i, v in enumerate(vertices):
        for a, b, line in edges:
            if i in (a, b):
                continue
            d = LineString(line).distance(Point(v))
            if 1e-6 < d < 0.001:
                expected.append(list(v))
    with open(findings_path, encoding="utf-8") as f:
        found = json.load(f)
    faults = []
    if len(expected) < 4:
        faults.append(f"the drawing has only {len(expected)} short ends")
    if len(found) != len(expected):
        faults.append(f"{len(found)} findings, shapely has {len(expected)}")
    for k, (got, want) in enumerate(zip(found, expected)):
        if math.dist(got, want) > 1e-9:
            faults.append(f"finding {k}: {got}, shapely {want}")
    if faults:
        print("\n".join(faults))
        sys.exit(1)


if __name__ == "__main__":
    if sys.argv[1] == "write":
        write(sys.argv[2], int(sys.argv[3]))
    else:
        check(sys.argv[2], sys.argv[3])
