"""Checks the plan geometry's results against independent arithmetic: arcs from bulges by
ezdxf, circle and line crossings, clipping at a level and 4 x 4 products by numpy, points in
polygons by ezdxf and shapely. Reads a JSON file of cases with the values the library gave;
prints every difference and exits 1 when there is any."""

import json
import math
import sys

import numpy as np
from ezdxf.math import Vec2, bulge_to_arc, intersection_line_line_2d, is_point_in_polygon_2d
from shapely.geometry import Point, Polygon

TOL = 1e-6


def close(a, b, tol=TOL):
    return np.allclose(np.asarray(a, float), np.asarray(b, float), rtol=0, atol=tol)


def circle(start, end, bulge):
    center, _, _, radius = bulge_to_arc(Vec2(start), Vec2(end), bulge)
    return np.array([center.x, center.y]), radius


def arc_point(start, end, bulge, fraction):
    center, radius = circle(start, end, bulge)
    begin = math.atan2(start[1] - center[1], start[0] - center[0])
    angle = begin + fraction * 4.0 * math.atan(bulge)
    return center + radius * np.array([math.cos(angle), math.sin(angle)])


def on_arc(start, end, bulge, point):
    center, radius = circle(start, end, bulge)
    if abs(np.hypot(*(np.asarray(point) - center)) - radius) > TOL:
        return False
    sweep = 4.0 * math.atan(bulge)
    begin = math.atan2(start[1] - center[1], start[0] - center[0])
    turned = math.atan2(point[1] - center[1], point[0] - center[0]) - begin
    turned = math.remainder(turned, 2 * math.pi)
    if sweep > 0 and turned < -1e-9:
        turned += 2 * math.pi
    if sweep < 0 and turned > 1e-9:
        turned -= 2 * math.pi
    return abs(turned) <= abs(sweep) + 1e-9


def circle_line(center, radius, p0, p1):
    p0, p1 = np.asarray(p0, float), np.asarray(p1, float)
    d = p1 - p0
    f = p0 - center
    a, b, c = d @ d, 2 * f @ d, f @ f - radius * radius
    disc = b * b - 4 * a * c
    if disc < -1e-9:
        return []
    roots = {(-b - math.sqrt(max(disc, 0))) / (2 * a), (-b + math.sqrt(max(disc, 0))) / (2 * a)}
    return [p0 + t * d for t in sorted(roots) if -1e-9 <= t <= 1 + 1e-9]


def circle_circle(c1, r1, c2, r2):
    d = np.hypot(*(c2 - c1))
    if d == 0 or d > r1 + r2 + 1e-9 or d < abs(r1 - r2) - 1e-9:
        return []
    a = (d * d + r1 * r1 - r2 * r2) / (2 * d)
    h = math.sqrt(max(r1 * r1 - a * a, 0.0))
    base = c1 + a * (c2 - c1) / d
    offset = h * np.array([-(c2 - c1)[1], (c2 - c1)[0]]) / d
    return [base - offset, base + offset] if h > 1e-9 else [base]


def same_sets(found, wanted):
    if len(found) != len(wanted):
        return False
    return all(any(close(f, w) for f in found) for w in wanted)


class Checker:
    def __init__(self):
        self.failures = []

    def fail(self, what, found, wanted):
        self.failures.append(f"{what}: found {found!r}, expected {wanted!r}")

    def arcs(self, items):
        for item in items:
            start, end, bulge = item["start"], item["end"], item["bulge"]
            center, radius = circle(start, end, bulge)
            length = radius * abs(4.0 * math.atan(bulge))
            if not math.isclose(item["length"], length, rel_tol=1e-12, abs_tol=1e-9):
                self.fail(f"arc {start}-{end} {bulge} length", item["length"], length)
            for fraction, x, y in item["points"]:
                wanted = arc_point(start, end, bulge, fraction)
                if not close([x, y], wanted):
                    self.fail(f"arc {start}-{end} {bulge} point at {fraction}", [x, y], list(wanted))

    def arc_segments(self, items):
        for item in items:
            arc, segment = item["arc"], item["segment"]
            center, radius = circle(arc["start"], arc["end"], arc["bulge"])
            wanted = [p for p in circle_line(center, radius, *segment)
                      if on_arc(arc["start"], arc["end"], arc["bulge"], p)]
            if not same_sets(item["points"], wanted):
                self.fail(f"arc {arc} with {segment}", item["points"], [list(p) for p in wanted])

    def arc_arcs(self, items):
        for item in items:
            a, b = item["first"], item["second"]
            ca, ra = circle(a["start"], a["end"], a["bulge"])
            cb, rb = circle(b["start"], b["end"], b["bulge"])
            wanted = [p for p in circle_circle(ca, ra, cb, rb)
                      if on_arc(a["start"], a["end"], a["bulge"], p)
                      and on_arc(b["start"], b["end"], b["bulge"], p)]
            if not same_sets(item["points"], wanted):
                self.fail(f"arcs {a} and {b}", item["points"], [list(p) for p in wanted])

    def polygons(self, items):
        for item in items:
            polygon, point = item["polygon"], item["point"]
            if len(polygon) < 3:
                wanted_ezdxf = wanted_shapely = False
            else:
                wanted_ezdxf = is_point_in_polygon_2d(Vec2(point), [Vec2(v) for v in polygon]) >= 0
                wanted_shapely = Polygon(polygon).covers(Point(point))
            if item["inside"] != wanted_ezdxf:
                self.fail(f"{point} in {polygon} (ezdxf)", item["inside"], wanted_ezdxf)
            if item["inside"] != wanted_shapely:
                self.fail(f"{point} in {polygon} (shapely)", item["inside"], wanted_shapely)

    def boundaries(self, items):
        for item in items:
            boundary, points = item["boundary"], item["points"]
            shape = Polygon(boundary) if len(boundary) >= 3 else None
            valid = shape is not None and shape.is_valid and shape.area > 0
            covered = [valid and shape.covers(Point(p)) for p in points]
            wanted_all = valid and all(covered)
            wanted_any = valid and any(covered)
            if item["all"] != wanted_all:
                self.fail(f"all of {points} in {boundary}", item["all"], wanted_all)
            if item["any"] != wanted_any:
                self.fail(f"any of {points} in {boundary}", item["any"], wanted_any)

    def levels(self, items):
        for item in items:
            vertices = np.asarray(item["vertices"], float)
            lengths = np.linalg.norm(np.diff(vertices, axis=0), axis=1)
            along = np.concatenate([[0.0], np.cumsum(lengths)])

            def dist_of(point):
                for i, (a, b) in enumerate(zip(vertices[:-1], vertices[1:])):
                    t = np.dot(point - a, b - a) / np.dot(b - a, b - a)
                    if -1e-12 <= t <= 1 + 1e-12 and np.linalg.norm(a + t * (b - a) - point) < 1e-9:
                        return along[i] + t * lengths[i]
                raise ValueError(f"{point} is not on the path")

            ends = sorted([np.asarray(item["first"], float), np.asarray(item["second"], float)],
                          key=dist_of)
            lo, hi = dist_of(ends[0]), dist_of(ends[1])
            path = [ends[0]] + [v for v, d in zip(vertices, along) if lo < d < hi] + [ends[1]]
            level = item["elevation"]
            above = below = 0.0
            crossings = []
            for a, b in zip(path[:-1], path[1:]):
                whole = np.linalg.norm(b - a)
                za, zb = a[2] - level, b[2] - level
                if za != zb and min(za, zb) <= 0 <= max(za, zb):
                    t = za / (za - zb)
                    x = a + t * (b - a)
                    crossings.append(x)
                    up = np.linalg.norm((a if a[2] > b[2] else b) - x)
                    above += up
                    below += whole - up
                elif za > 0 and zb > 0:
                    above += whole
                else:
                    below += whole
            if not close(item["above"], above, 1e-9) or not close(item["below"], below, 1e-9):
                self.fail(f"levels {item['first']}-{item['second']} at {level}",
                          [item["above"], item["below"]], [above, below])
            if len(item["crossings"]) != len(crossings) or not all(
                    close(f, w, 1e-9) for f, w in zip(item["crossings"], crossings)):
                self.fail(f"crossings {item['first']}-{item['second']} at {level}",
                          item["crossings"], [list(c) for c in crossings])

    def line_crossings(self, items):
        for item in items:
            p1, p2, p3, p4 = (Vec2(p) for p in item["points"])
            unbounded = intersection_line_line_2d((p1, p2), (p3, p4), virtual=True)
            bounded = intersection_line_line_2d((p1, p2), (p3, p4), virtual=False)
            for name, found, wanted in (("lines", item["lines"], unbounded),
                                        ("segments", item["segments"], bounded)):
                if (found is None) != (wanted is None) or (
                        found is not None and not close(found, [wanted.x, wanted.y], 1e-9)):
                    self.fail(f"{name} {item['points']}", found, wanted)

    def transforms(self, items):
        for item in items:
            move = np.asarray(item["move"], float)
            scale = np.asarray(item["scale"], float)
            world = scale @ move
            picture = np.linalg.inv(move) @ np.linalg.inv(scale)
            if not close(item["world"], world, 1e-9):
                self.fail("world matrix", item["world"], world.tolist())
            if not close(item["picture"], picture, 1e-9):
                self.fail("picture matrix", item["picture"], picture.tolist())
            for point, pictured, back in item["points"]:
                wanted = (world @ np.append(point, 1.0))[:3]
                if not close(pictured, wanted, 1e-9):
                    self.fail(f"picture of {point}", pictured, wanted.tolist())
                returned = (picture @ np.append(pictured, 1.0))[:3]
                if not close(back, returned, 1e-9) or not close(back, point, 1e-6):
                    self.fail(f"world of {pictured}", back, returned.tolist())


def main():
    with open(sys.argv[1], encoding="utf-8") as stream:
        checks = json.load(stream)
    checker = Checker()
    for kind, items in checks.items():
        getattr(checker, kind)(items)
    for failure in checker.failures:
        print(failure)
    return 1 if checker.failures else 0


if __name__ == "__main__":
    sys.exit(main())
