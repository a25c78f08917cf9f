#!/usr/bin/python3
"""Writes the reference tables of the arc tests, computed from closed forms with numpy.

Run from this folder after changing it: /usr/bin/python3 make_arc_tables.py
Each table is one case per line, numbers separated by spaces; '#' lines name the columns.
Arcs are written as: centre (2) radius start end reference-angle clockwise(0/1); the reference
vector is (cos, sin) of the reference angle. The centres here come from the perpendicular
bisectors and the chord's sagitta, and the crossings from the radical line and the line's
quadratic, not from the formulas the library uses.
"""
import math

import numpy as np

rng = np.random.default_rng(20240715)
TWO_PI = 2 * math.pi
# Cases with a point closer than this (radians or parameter) to an end are left out, so that
# the expected answer does not hang on rounding.
MARGIN = 1e-4


def write(name, header, rows, note=None):
    """The first line names the columns; a note follows as a comment."""
    with open(name, "w") as out:
        out.write("# " + header + "\n")
        if note:
            out.write("# " + note + "\n")
        for row in rows:
            out.write(" ".join("%.17g" % v for v in row) + "\n")


def circle_through(p, q, s):
    """Centre and radius of the circle through three points: two perpendicular bisectors."""
    a = np.array([q - p, s - q])
    b = np.array([(q @ q - p @ p) / 2, (s @ s - q @ q) / 2])
    centre = np.linalg.solve(a, b)
    return centre, float(np.linalg.norm(p - centre))


def cross(a, b):
    return float(a[0] * b[1] - a[1] * b[0])


def angle_of(v):
    return math.atan2(v[1], v[0]) % TWO_PI


def left_normal(v):
    return np.array([-v[1], v[0]]) / np.linalg.norm(v)


def random_point(scale=50.0):
    return rng.uniform(-scale, scale, 2)


def three_point_rows(count):
    rows = []
    while len(rows) < count:
        centre = random_point()
        radius = rng.uniform(0.5, 30)
        a0 = rng.uniform(0, TWO_PI)
        sweep = rng.uniform(0.1, TWO_PI - 0.1)
        clockwise = rng.integers(0, 2)
        sign = -1 if clockwise else 1
        s, m, e = (centre + radius * np.array([math.cos(a), math.sin(a)])
                   for a in (a0, a0 + sign * sweep * rng.uniform(0.2, 0.8), a0 + sign * sweep))
        found, r = circle_through(s, m, e)
        cw = cross(m - s, e - m) < 0
        start, end = angle_of(s - found), angle_of(e - found)
        total = (start - end) % TWO_PI if cw else (end - start) % TWO_PI
        rows.append([*s, *m, *e, *found, r, int(cw), total])
    return rows


def arc_middle_rows(count, height_form):
    """Arcs on random chords; the middle point of the arc lies on the chord's bisector."""
    rows = []
    while len(rows) < count:
        s, e = random_point(), random_point()
        chord = float(np.linalg.norm(e - s))
        if chord < 1:
            continue
        mid = (s + e) / 2
        normal = left_normal(e - s)
        if height_form:
            value = rng.uniform(0.05, 2.0) * chord
            sagitta = value
            bulge = 2 * value / chord
            cw = False
        else:
            value = rng.choice([-1, 1]) * rng.uniform(0.05, 3.0)
            sagitta = value * chord / 2
            bulge = value
            cw = value < 0
        # A positive sagitta puts the arc to the right of start -> end.
        middle = mid - normal * sagitta
        centre, r = circle_through(s, middle, e)
        total = 4 * math.atan(abs(bulge))
        rows.append([*s, *e, value, *centre, r, int(cw), total, *middle])
    return rows


def random_arc(full=False):
    centre = rng.uniform(-10, 10, 2)
    radius = rng.uniform(1, 10)
    start = 0.0 if full else rng.uniform(0, TWO_PI)
    sweep = TWO_PI if full else rng.uniform(0.3, TWO_PI - 0.3)
    ref = rng.uniform(0, TWO_PI)
    return [*centre, radius, start, start + sweep, ref, int(rng.integers(0, 2))]


def arc_position(arc, p):
    """How far round from the start, in the arc's direction, the point lies; and the sweep."""
    cx, cy, _, start, end, ref, cw = arc
    theta = angle_of(p - np.array([cx, cy]))
    phi = (ref - theta) % TWO_PI if cw else (theta - ref) % TWO_PI
    return (phi - start) % TWO_PI, end - start


def on_arc(arc, p):
    along, sweep = arc_position(arc, p)
    return sweep >= TWO_PI or along <= sweep


def clear_of_ends(arc, p):
    along, sweep = arc_position(arc, p)
    if sweep >= TWO_PI:
        return True
    return min(along, TWO_PI - along, abs(along - sweep)) > MARGIN


def circle_crossings(arc1, arc2):
    """The two crossings of the circles: the first left of the line from centre 1 to 2."""
    c1, r1 = np.array(arc1[:2]), arc1[2]
    c2, r2 = np.array(arc2[:2]), arc2[2]
    d = float(np.linalg.norm(c2 - c1))
    if d > r1 + r2 or d < abs(r1 - r2):
        return None
    along = (d * d + r1 * r1 - r2 * r2) / (2 * d)
    half = math.sqrt(max(r1 * r1 - along * along, 0.0))
    u = (c2 - c1) / d
    base = c1 + along * u
    left = np.array([-u[1], u[0]])
    return [base + half * left, base - half * left], d


def report(points):
    padded = [*points, *[np.zeros(2)] * (2 - len(points))]
    return [len(points), *padded[0], *padded[1]]


def arc_arc_rows(count):
    rows = []
    while len(rows) < count:
        arc1, arc2 = random_arc(rng.random() < 0.15), random_arc(rng.random() < 0.15)
        # Mostly within reach of each other, so that most circles cross.
        turn = rng.uniform(0, TWO_PI)
        reach = rng.uniform(0.1, 1.2) * (arc1[2] + arc2[2])
        arc2[:2] = np.array(arc1[:2]) + reach * np.array([math.cos(turn), math.sin(turn)])
        crossing = circle_crossings(arc1, arc2)
        if crossing is None:
            d = float(np.linalg.norm(np.array(arc1[:2]) - np.array(arc2[:2])))
            if d == 0 or min(abs(d - arc1[2] - arc2[2]), abs(d - abs(arc1[2] - arc2[2]))) < 1e-3:
                continue
            rows.append([*arc1, *arc2, 0, *report([])])
            continue
        points, d = crossing
        r1, r2 = arc1[2], arc2[2]
        if min(abs(d - r1 - r2), abs(d - abs(r1 - r2))) < 1e-3:
            continue
        if not all(clear_of_ends(a, p) for a in (arc1, arc2) for p in points):
            continue
        kept = [p for p in points if on_arc(arc1, p) and on_arc(arc2, p)]
        rows.append([*arc1, *arc2, 1, *report(kept)])
    return rows


LINE, SEGMENT, RAY = 18, 22, 26


def arc_linear_rows(count):
    rows = []
    while len(rows) < count:
        arc = random_arc(rng.random() < 0.25)
        kind = [LINE, SEGMENT, RAY][len(rows) % 3]
        # Near the circle, so that most cases meet it.
        r = arc[2]
        p0 = np.array(arc[:2]) + rng.uniform(-1.5 * r, 1.5 * r, 2)
        turn = rng.uniform(0, TWO_PI)
        p1 = p0 + rng.uniform(0.5 * r, 3 * r) * np.array([math.cos(turn), math.sin(turn)])
        if kind == SEGMENT and rng.random() < 0.4:
            # Across the circle, both ends outside.
            p1 = 2 * np.array(arc[:2]) - p0 + rng.uniform(-0.5 * r, 0.5 * r, 2)
        # Lines and rays meet the circle along their unit direction, segments along their chord.
        d = p1 - p0 if kind == SEGMENT else (p1 - p0) / np.linalg.norm(p1 - p0)
        f = p0 - np.array(arc[:2])
        a, b, c = d @ d, 2 * (f @ d), f @ f - arc[2] ** 2
        disc = b * b - 4 * a * c
        if abs(disc) < 1e-3 * a:
            continue
        roots = [] if disc < 0 else sorted([(-b + s * math.sqrt(disc)) / (2 * a) for s in (1, -1)],
                                           reverse=True)
        low = 0.0 if kind in (SEGMENT, RAY) else -math.inf
        high = 1.0 if kind == SEGMENT else math.inf
        scale = 1.0 if kind == SEGMENT else 1.0 / math.sqrt(a)
        if any(abs(t - low) < MARGIN * scale or abs(t - high) < MARGIN * scale for t in roots):
            continue
        candidates = [p0 + t * d for t in roots if low <= t <= high]
        if not all(clear_of_ends(arc, p) for p in candidates):
            continue
        full = arc[4] - arc[3] >= TWO_PI
        kept = candidates if full else [p for p in candidates if on_arc(arc, p)]
        result = 1 if (full and kind == LINE) else int(len(kept) > 0)
        rows.append([kind, *arc, *p0, *(p1 if kind == SEGMENT else p1 - p0), result,
                     *report(kept)])
    return rows


def arc_columns(prefix):
    return " ".join(prefix + c for c in "centre(2) radius start end refAngle clockwise".split())

write("arc_three_points.txt", "start(2) onArc(2) end(2) centre(2) radius clockwise total",
      three_point_rows(60))
write("arc_chord_bulge.txt", "start(2) end(2) bulge centre(2) radius clockwise total middle(2)",
      arc_middle_rows(60, False))
write("arc_chord_height.txt", "start(2) end(2) height centre(2) radius clockwise total middle(2)",
      arc_middle_rows(60, True))
write("arc_arc_intersections.txt",
      arc_columns("a.") + " " + arc_columns("b.") + " result count first(2) second(2)",
      arc_arc_rows(150))
write("arc_linear_intersections.txt",
      "kind " + arc_columns("arc.") + " p(2) q(2) result count first(2) second(2)",
      arc_linear_rows(240),
      "kind 18 line, 22 segment, 26 ray; p and q: point and vector of a line or ray, "
      "start and end of a segment")
