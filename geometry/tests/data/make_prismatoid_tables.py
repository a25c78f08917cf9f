#!/usr/bin/python3
"""Writes the reference table of the prismatoid tests by numeric integration.

Run from this folder after changing it: /usr/bin/python3 make_prismatoid_tables.py
prismatoids.txt lists per body its six values (base width at start and end, height at start
and end, slope factor, length), the station x = 0.3 L, the section area there and the volume.
The section is built as its four corners and measured with the shoelace formula; the volume
is the integral of that area over the length by 64-point Gauss-Legendre quadrature and,
as a check on the quadrature, by the composite trapezoid rule on a fine grid.
"""
import numpy as np

rng = np.random.default_rng(20261218)

HAND = [
    (2, 2, 1, 1, 0.5, 10),
    (4, 2, 1, 3, 1, 10),
    (0, 0, 2, 0, 1.5, 7),
    (1.2, 3.4, 0.8, 2.5, 0, 12.5),
    (3, 1, 2, 2, 2, 0.5),
]


def section_area(wb, wt, h):
    corners = np.array([(-wb / 2, 0), (wb / 2, 0), (wt / 2, h), (-wt / 2, h)])
    x, y = corners[:, 0], corners[:, 1]
    return 0.5 * abs(np.dot(x, np.roll(y, -1)) - np.dot(y, np.roll(x, -1)))


def area_at(body, x):
    w0, w1, h0, h1, m, length = body
    wb = w0 + (w1 - w0) * x / length
    h = h0 + (h1 - h0) * x / length
    return section_area(wb, wb + 2 * m * h, h)


def volume(body):
    length = body[5]
    nodes, weights = np.polynomial.legendre.leggauss(64)
    xs = (nodes + 1) * length / 2
    gauss = sum(w * area_at(body, x) for w, x in zip(weights, xs)) * length / 2
    grid = np.linspace(0, length, 20001)
    trapezoid = np.trapz([area_at(body, x) for x in grid], grid)
    assert abs(gauss - trapezoid) <= 1e-6 * max(1.0, abs(gauss)), (body, gauss, trapezoid)
    return gauss


def main():
    bodies = list(HAND)
    for _ in range(20):
        w = rng.uniform(0, 5, 2)
        h = rng.uniform(0, 4, 2)
        bodies.append((w[0], w[1], h[0], h[1], rng.uniform(0, 2), rng.uniform(0.5, 50)))
    with open("prismatoids.txt", "w") as out:
        out.write("# w0 w1 h0 h1 slope length station area-at-station volume\n")
        for body in bodies:
            body = tuple(float(v) for v in body)
            station = 0.3 * body[5]
            values = body + (station, area_at(body, station), volume(body))
            out.write(" ".join(repr(v) for v in values) + "\n")


main()
