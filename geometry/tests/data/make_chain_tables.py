#!/usr/bin/python3
"""Writes the reference tables of the vertex-chain crossing tests, judged by shapely (GEOS).

Run from this folder after changing it: /usr/bin/python3 make_chain_tables.py
chain_vertices.txt lists per case the vertices of its two chains (case, chain 0 or 1, x, y);
chain_crossings.txt lists per case GEOS's crossing points (case, count, x, y), a case without
crossings as one row (case, 0, 0, 0). Chains that hold collinear pieces are left out: GEOS
reports their overlaps and end-to-end touches, which the routine treats as parallel.
"""
from fractions import Fraction

import numpy as np
from shapely.geometry import LineString, MultiPoint, Point

rng = np.random.default_rng(20261218)

HAND = [
    # An X.
    ([(0, 0), (4, 4)], [(0, 4), (4, 0)]),
    # Through a vertex of the first chain, one of the second, and a shared vertex.
    ([(0, -1), (2, 1), (4, -1)], [(2, 3), (2, -3)]),
    ([(-1, 0), (5, 0)], [(0, -1), (2, 0), (4, -1)]),
    ([(0, 0), (2, 2), (4, 0)], [(0, 4), (2, 2), (4, 4)]),
    # A T: an end of one chain on the inside of a segment of the other.
    ([(0, 0), (4, 0)], [(2, 0), (2, 3)]),
    ([(2, 3), (2, 0)], [(0, 0), (4, 0)]),
    # End to end, not collinear.
    ([(0, 0), (2, 0)], [(2, 0), (3, 5)]),
    # A star: several segments meet in one point.
    ([(-2, -2), (2, 2), (2, -2), (-2, 2)], [(0, -3), (0, 3), (3, 0), (-3, 0)]),
    # No crossing.
    ([(0, 0), (1, 0), (1, 1)], [(3, 3), (4, 5), (6, 3)]),
    # A zigzag over a line.
    ([(0, -1), (2, 1), (4, -1), (6, 1), (8, -1)], [(-1, 0), (9, 0)]),
]


def collinear_pieces(first, second):
    def segs(chain):
        return [(chain[i], chain[i + 1]) for i in range(len(chain) - 1)]

    for (a0, a1) in segs(first):
        for (b0, b1) in segs(second):
            ax, ay = Fraction(a1[0]) - Fraction(a0[0]), Fraction(a1[1]) - Fraction(a0[1])
            bx, by = Fraction(b1[0]) - Fraction(b0[0]), Fraction(b1[1]) - Fraction(b0[1])
            cx, cy = Fraction(b0[0]) - Fraction(a0[0]), Fraction(b0[1]) - Fraction(a0[1])
            if ax * by - ay * bx == 0 and ax * cy - ay * cx == 0:
                return True
    return False


def crossings(first, second):
    shape = LineString(first).intersection(LineString(second))
    if shape.is_empty:
        return []
    if isinstance(shape, Point):
        return [shape]
    if isinstance(shape, MultiPoint):
        return list(shape.geoms)
    return None


def grid_chain(count):
    # Multiples of 1/8: crossings at vertices and touches happen often and are exact.
    return [tuple(float(v) for v in rng.integers(0, 33, 2) / 8) for _ in range(count)]


def float_chain(count):
    return [tuple(float(v) for v in rng.uniform(0, 10, 2)) for _ in range(count)]


cases = list(HAND)
while len(cases) < len(HAND) + 20:
    first, second = grid_chain(int(rng.integers(2, 10))), grid_chain(int(rng.integers(2, 10)))
    if not collinear_pieces(first, second):
        cases.append((first, second))
for _ in range(5):
    cases.append((float_chain(int(rng.integers(30, 60))), float_chain(int(rng.integers(30, 60)))))

with open("chain_vertices.txt", "w") as vertices, open("chain_crossings.txt", "w") as found:
    vertices.write("# case chain x y\n")
    found.write("# case count x y\n# the crossings GEOS finds\n")
    for number, (first, second) in enumerate(cases):
        points = crossings(first, second)
        assert points is not None, number
        for chain, line in enumerate((first, second)):
            for x, y in line:
                vertices.write(f"{number} {chain} {x!r} {y!r}\n")
        if not points:
            found.write(f"{number} 0 0 0\n")
        for p in points:
            found.write(f"{number} {len(points)} {p.x!r} {p.y!r}\n")
