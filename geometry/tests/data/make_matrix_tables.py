#!/usr/bin/python3
"""Writes the reference tables of the matrix tests, computed with numpy.

Run from this folder after changing it: /usr/bin/python3 make_matrix_tables.py
Each table is one case per line, numbers separated by spaces; '#' lines name the columns.
"""
import numpy as np

rng = np.random.default_rng(20240611)


def write(name, header, rows, note=None):
    """The first line names the columns; a note follows as a comment."""
    with open(name, "w") as out:
        out.write("# " + header + "\n")
        if note:
            out.write("# " + note + "\n")
        for row in rows:
            out.write(" ".join("%.17g" % v for v in np.concatenate([np.ravel(x) for x in row])))
            out.write("\n")


def unit(v):
    return v / np.linalg.norm(v)


def skew(k):
    return np.array([[0, -k[2], k[1]], [k[2], 0, -k[0]], [-k[1], k[0], 0]])


def rotation3(angle, axis):
    k = skew(unit(axis))
    return np.eye(3) + np.sin(angle) * k + (1 - np.cos(angle)) * (k @ k)


def affine(linear, translation):
    n = len(translation)
    m = np.eye(n + 1)
    m[:n, :n] = linear
    m[:n, n] = translation
    return m


def rotation2(angle):
    c, s = np.cos(angle), np.sin(angle)
    return np.array([[c, -s], [s, c]])


def well_conditioned(n):
    while True:
        m = rng.uniform(-5, 5, (n, n))
        if np.linalg.cond(m) < 50:
            return m


write("matrix2d_products.txt", "a(9) b(9) product(9)",
      [(a, b, a @ b) for a, b in ((rng.uniform(-10, 10, (3, 3)), rng.uniform(-10, 10, (3, 3)))
                                  for _ in range(12))], "matrices row by row")
write("matrix3d_products.txt", "a(16) b(16) product(16)",
      [(a, b, a @ b) for a, b in ((rng.uniform(-10, 10, (4, 4)), rng.uniform(-10, 10, (4, 4)))
                                  for _ in range(12))], "matrices row by row")
write("matrix2d_inverses.txt", "a(9) inverse(9)",
      [(a, np.linalg.inv(a)) for a in (well_conditioned(3) for _ in range(12))],
      "matrices row by row")
write("matrix3d_inverses.txt", "a(16) inverse(16) det",
      [(a, np.linalg.inv(a), [np.linalg.det(a[:3, :3])])
       for a in (well_conditioned(4) for _ in range(12))],
      "matrices row by row; det of the upper-left 3x3")

rows = []
for _ in range(12):
    angle = rng.uniform(-2 * np.pi, 2 * np.pi)
    centre = rng.uniform(-100, 100, 2)
    r = rotation2(angle)
    rows.append(([angle], centre, affine(r, centre - r @ centre)))
write("rotation2d.txt", "angle centre(2) matrix(9)", rows, "matrices row by row")

rows = []
for _ in range(12):
    from_origin, to_origin = rng.uniform(-100, 100, 2), rng.uniform(-100, 100, 2)
    from_x, to_x = rng.uniform(-3, 3, 2), rng.uniform(-3, 3, 2)
    from_y, to_y = rng.uniform(-3, 3, 2), rng.uniform(-3, 3, 2)
    turn = np.arctan2(to_x[1], to_x[0]) - np.arctan2(from_x[1], from_x[0])
    r = rotation2(turn)
    rows.append((from_origin, from_x, from_y, to_origin, to_x, to_y,
                 affine(r, to_origin - r @ from_origin)))
write("align2d.txt",
      "fromOrigin(2) fromX(2) fromY(2) toOrigin(2) toX(2) toY(2) matrix(9)", rows,
      "matrices row by row")

rows = []
for _ in range(12):
    angle = rng.uniform(-2 * np.pi, 2 * np.pi)
    axis = rng.uniform(-3, 3, 3)
    centre = rng.uniform(-50, 50, 3)
    point = rng.uniform(-50, 50, 3)
    vector = rng.uniform(-5, 5, 3)
    r = rotation3(angle, axis)
    rows.append(([angle], axis, centre, point, vector, affine(r, centre - r @ centre),
                 centre + r @ (point - centre), r @ vector))
write("rotation3d.txt",
      "angle axis(3) centre(3) point(3) vector(3) matrix(16) rotatedPoint(3) rotatedVector(3)",
      rows, "the axis is not of unit length; matrices row by row")

rows = []
for _ in range(12):
    v, w = rng.uniform(-5, 5, 3), rng.uniform(-5, 5, 3)
    axis = np.cross(v, w)
    angle = np.arccos(np.dot(unit(v), unit(w)))
    rows.append((v, w, affine(rotation3(angle, axis), np.zeros(3))))
write("rotate_to.txt", "from(3) to(3) matrix(16)", rows, "matrices row by row")
