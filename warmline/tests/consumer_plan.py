"""Consumer connections on a trace segment for the plug-in's script tests, written and read
with the plan fixture; what a connection should become is worked out here with shapely.

    consumer_plan.py route OUT.dxf
        a 1:500 plan of one trace segment from (0, 0) to (20, 0) with connections of ids 1
        and 2 on it, at (4, 0) along it and at (12, 0) turned against it, and one of id 3
        beside it at (4, 3) turned by 0.75, every block of scale 1
    consumer_plan.py follow WRITTEN.dxf SAVED.dxf
        per connection of the written plan, by its id, one line: "ID ok" when a connection
        that stood on the segment is at the same fraction of the saved segment's line,
        turned along it and scaled to the plan, one beside it is where and as it was, and
        both keep their maps; else "ID" and what differs
"""

import math
import sys

from shapely.geometry import LineString, Point

import plan_fixture as plan

ROUTE = [(4, 0, 0.0, 1), (12, 0, math.pi, 2), (4, 3, 0.75, 3)]


def route(out):
    doc = plan.new_plan()
    msp = doc.modelspace()
    plan.set_scale(doc, 500)
    plan.trace_segment(msp, (0, 0), (20, 0))
    for x, y, angle, number in ROUTE:
        plan.consumer_point(msp, (x, y), angle, name=f"Корпус {number}", descr="Жилой дом",
                            connection_id=number)
    doc.saveas(out)


def _plan(path):
    msp = plan.ezdxf.readfile(path).modelspace()
    segment = plan.objects(msp, plan.TRACE)[0]
    line = LineString([tuple(segment.dxf.start)[:2], tuple(segment.dxf.end)[:2]])
    connections = {}
    for reference in plan.objects(msp, plan.CONSUMER_POINT):
        stored = plan.read_map(reference, "WL_ConsumerPoint", 7000)
        connections[stored["id"]] = (reference, stored)
    return line, connections


def _turn(degrees):
    return degrees % 360.0


def _expected(old_line, new_line, reference):
    position = Point(reference.dxf.insert.x, reference.dxf.insert.y)
    if old_line.distance(position) > 1e-6:
        return (position.x, position.y), _turn(reference.dxf.rotation), 1.0
    moved = new_line.interpolate(old_line.project(position, normalized=True), normalized=True)
    (x0, y0), (x1, y1) = new_line.coords
    tangent = math.degrees(math.atan2(y1 - y0, x1 - x0))
    return (moved.x, moved.y), _turn(tangent), 2.0


def follow(written, saved):
    old_line, before = _plan(written)
    new_line, after = _plan(saved)
    for number, (reference, stored) in sorted(before.items()):
        if number not in after:
            print(number, "missing")
            continue
        got, got_map = after[number]
        (x, y), rotation, scale = _expected(old_line, new_line, reference)
        differences = []
        at = (got.dxf.insert.x, got.dxf.insert.y)
        if math.dist((x, y), at) > 1e-6:
            differences.append(f"at {at[0]:.6f},{at[1]:.6f} not {x:.6f},{y:.6f}")
        turn = abs(_turn(got.dxf.rotation) - rotation)
        if min(turn, 360.0 - turn) > 1e-6:
            differences.append(f"turned {got.dxf.rotation:.6f} not {rotation:.6f}")
        if abs(got.dxf.xscale - scale) > 1e-9 or abs(got.dxf.yscale - scale) > 1e-9:
            differences.append(f"scaled {got.dxf.xscale} not {scale}")
        if got_map != stored:
            differences.append(f"map {got_map} not {stored}")
        print(number, "; ".join(differences) if differences else "ok")


if __name__ == "__main__":
    if sys.argv[1] == "route":
        route(sys.argv[2])
    else:
        follow(sys.argv[2], sys.argv[3])
