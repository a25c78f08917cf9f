"""Checks entity searches of a saved drawing against ezdxf's query language and shapely.
Filtered searches: per layout, the entities of the types whose layer matches one of the
patterns ("*" any run, "?" one character, letter case ignored, "@" and "#" literal) and
that carry extended data of every application. Fences: the model-space entities of the
types whose plan the fence line meets. The drawing must audit clean. Prints every
difference and exits 1 when there is any."""

import json
import sys

import ezdxf
from shapely.geometry import LineString, Point, Polygon


def layer_regex(patterns):
    alternatives = []
    for pattern in patterns:
        pieces = []
        for c in pattern:
            # A one-character class keeps "#" and "@" literal without backslashes, which
            # the query text would take for its own.
            pieces.append(".*" if c == "*" else "." if c == "?" else c if c.isalnum()
                          else "[" + c + "]")
        alternatives.append("".join(pieces))
    return "^(?:" + "|".join(alternatives) + ")$"


def query_text(types, layers):
    text = " ".join(types) if types else "*"
    if layers:
        text += '[layer ? "' + layer_regex(layers) + '"]i'
    return text


def with_applications(entities, applications):
    return {e.dxf.handle for e in entities if all(e.has_xdata(app) for app in applications)}


def plan_of(entity):
    kind = entity.dxftype()
    if kind == "LINE":
        return LineString([entity.dxf.start.vec2, entity.dxf.end.vec2])
    if kind == "LWPOLYLINE":
        points = [p[:2] for p in entity.get_points("xy")]
        return Polygon(points).exterior if entity.closed else LineString(points)
    if kind == "CIRCLE":
        centre = entity.ocs().to_wcs(entity.dxf.center)
        return Point(centre.x, centre.y).buffer(entity.dxf.radius, 1024).exterior
    return None


def main():
    with open(sys.argv[1], encoding="utf-8") as stream:
        checks = json.load(stream)
    doc = ezdxf.readfile(checks["drawing"])
    failures = []
    auditor = doc.audit()
    for error in auditor.errors:
        failures.append(f"audit: {error.message}")
    for query in checks["queries"]:
        for layout in doc.layouts:
            name = layout.name
            found = set(query["found"].get(name, []))
            expected = with_applications(
                layout.query(query_text(query["types"], query["layers"])),
                query["applications"])
            if found != expected:
                failures.append(f"{query['types']} {query['layers']} {query['applications']} "
                                f"in {name}: {sorted(found)} against {sorted(expected)}")
    msp = doc.modelspace()
    # Texts are left to the drawing's own font metrics: only entities of known plan count.
    planned = {e.dxf.handle for e in msp if plan_of(e) is not None}
    for fence in checks["fences"]:
        line = LineString(fence["points"])
        candidates = msp.query(query_text(fence["types"], [fence["layer"]] if fence["layer"]
                                          else []))
        expected = set()
        for entity in candidates:
            plan = plan_of(entity)
            if plan is not None and plan.intersects(line) and all(
                    entity.has_xdata(app) for app in fence["applications"]):
                expected.add(entity.dxf.handle)
        if set(fence["found"]) & planned != expected:
            failures.append(f"fence {fence['points']}: {sorted(fence['found'])} against "
                            f"{sorted(expected)}")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
