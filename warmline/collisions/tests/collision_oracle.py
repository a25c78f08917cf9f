"""The collisions a plan written by plan_fixture.py holds, computed with ezdxf and shapely for
the tests to hold the search against:

    collision_oracle.py FIXTURE_FOLDER DRAWING CASE.json

CASE: {"scale": N, "halfwidths": {section: metres}, "sets": [{"name", "channel",
"channelless", "handles": [...]}]}. Each object's points are the grip points of the parts
ezdxf breaks it into (lines: ends and middle; arcs: ends, middle and centre; circles: centre
and quadrants; texts: insertion point), or its own when it does not break up. A trace
segment's zone is its line buffered by the limit plus the half-width with square caps. One
line per collision, sorted: "set x y limit real channel", metres with 6 decimals.
"""
import json
import math
import sys

import ezdxf
from shapely.geometry import LineString, Point

sys.path.insert(0, sys.argv[1])
import plan_fixture  # noqa: E402

CHANNELS = (1, 2)


def grips(entity):
    kind = entity.dxftype()
    if kind == "LINE":
        s, e = entity.dxf.start, entity.dxf.end
        return [s, (s + e) / 2, e]
    if kind == "ARC":
        c, r = entity.dxf.center, entity.dxf.radius
        a0 = math.radians(entity.dxf.start_angle)
        a1 = math.radians(entity.dxf.end_angle)
        sweep = (a1 - a0) % (2 * math.pi) or 2 * math.pi
        at = [a0, a0 + sweep / 2, a0 + sweep]
        return [(c.x + r * math.cos(a), c.y + r * math.sin(a)) for a in at] + [c]
    if kind == "CIRCLE":
        c, r = entity.dxf.center, entity.dxf.radius
        return [c] + [(c.x + r * math.cos(q * math.pi / 2), c.y + r * math.sin(q * math.pi / 2))
                      for q in range(4)]
    if kind == "LWPOLYLINE":
        return [(x, y) for x, y in entity.get_points("xy")]
    if kind == "TEXT":
        return [entity.dxf.insert]
    raise ValueError(kind)


def object_points(entity):
    if entity.dxftype() in ("LWPOLYLINE", "INSERT"):
        found = [p for part in entity.virtual_entities() for p in grips(part)]
    else:
        found = grips(entity)
    points = []
    for p in found:
        flat = (float(p[0]), float(p[1]))
        if flat not in points:
            points.append(flat)
    return points


def main():
    doc = ezdxf.readfile(sys.argv[2])
    with open(sys.argv[3], encoding="utf-8") as f:
        case = json.load(f)
    n = case["scale"]
    traces = []
    for entity in doc.modelspace():
        if plan_fixture.object_code(entity) == plan_fixture.TRACE:
            data = plan_fixture.read_map(entity, "WL_TRACE", 0)
            traces.append((entity.dxf.start, entity.dxf.end, data["hm_layout"], data["hm_sec"]))
    lines = []
    for rule in case["sets"]:
        objects = [object_points(doc.entitydb[h]) for h in rule["handles"]]
        for start, end, laying, section in traces:
            channel = laying in CHANNELS
            limit = rule["channel"] if channel else rule["channelless"]
            if limit <= 0:
                continue
            c = case.get("halfwidths", {}).get(section, 0.0)
            axis = LineString([(start.x, start.y), (end.x, end.y)])
            zone = axis.buffer((c + limit) * 1000.0 / n, cap_style=3, join_style=2)
            for points in objects:
                if not any(zone.covers(Point(p)) for p in points):
                    continue
                best, chosen = limit, None
                for p in points:
                    real = max(axis.distance(Point(p)) * n / 1000.0 - c, 0.0)
                    if best >= real:
                        best, chosen = real, p
                if chosen is not None:
                    lines.append(f"{rule['name']} {chosen[0]:.6f} {chosen[1]:.6f} {limit:.6f} "
                                 f"{best:.6f} {'Да' if channel else 'Нет'}")
    print("\n".join(sorted(lines)))


main()
