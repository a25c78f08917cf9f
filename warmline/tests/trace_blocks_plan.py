"""Drops and pump stations for the plug-in's script tests, written and checked with the plan
fixture.

    trace_blocks_plan.py route OUT.dxf
        a 1:2000 plan of one trace segment from (0, 0) to (20, 0) with, on it, a drop going
        down at (5, 0) (turned by pi) and a pump station at (15, 0) scaled by hand to 1;
        beside it a drop at (5, 30) turned by 1 radian and a station at (10, 30) whose map
        lacks "ObrPress", both scaled to 1
    trace_blocks_plan.py check SAVED.dxf
        "ok" when, after the user's edit of the segment, the drop and the station on it stand
        at the same parameter of the new line (shapely's project on the written line), the
        station turned along it and the drop against it, both scaled to 0.5, the drop beside
        is as written, the station without its return head was not taken (its hand scale and
        short map stay), and every map is as written; otherwise what differs
"""

import json
import math
import sys

from shapely.geometry import LineString, Point

import plan_fixture as plan

WRITTEN_LINE = LineString([(0, 0), (20, 0)])
DOWN = {"pos": (5.0, 0.0), "angle": math.pi, "values": {"height": 2.5, "up": False}}
STATION = {"pos": (15.0, 0.0), "angle": 0.0,
           "values": {"name": "НС-1", "ordinate": "ПК 0+15", "supply": 40.0, "back": 12.5}}
BESIDE = {"pos": (5.0, 30.0), "angle": 1.0, "values": {"height": 0.5, "up": True}}
BROKEN = {"pos": (10.0, 30.0), "angle": 0.0, "values": {"name": "НС-2"}}


def route(out):
    doc = plan.new_plan()
    msp = doc.modelspace()
    plan.set_scale(doc, 2000)
    plan.trace_segment(msp, (0, 0), (20, 0))
    for drop in (DOWN, BESIDE):
        plan.overfall(msp, drop["pos"], drop["angle"], **drop["values"])
    plan.pump_plant(msp, STATION["pos"], STATION["angle"], **STATION["values"])
    plan.pump_plant(msp, BROKEN["pos"], BROKEN["angle"], without=("ObrPress",),
                    **BROKEN["values"])
    doc.saveas(out)


def check(path):
    doc = plan.ezdxf.readfile(path)
    msp = doc.modelspace()
    new_line = LineString(plan.first_segment_ends(msp))
    (x0, y0), (x1, y1) = new_line.coords
    along = math.degrees(math.atan2(y1 - y0, x1 - x0))
    faults = []

    def expect(what, got, wanted, tolerance=1e-6):
        if abs(got - wanted) > tolerance:
            faults.append(f"{what}: {got} instead of {wanted}")

    def at(code, pos):
        for entity in plan.objects(msp, code):
            if math.dist(tuple(entity.dxf.insert)[:2], pos) < 1e-6:
                return entity
        faults.append(f"nothing of {code} at {pos}")
        return None

    def moved(code, written, rotation):
        share = WRITTEN_LINE.project(Point(written["pos"]), normalized=True)
        wanted = new_line.interpolate(share, normalized=True)
        entity = at(code, (wanted.x, wanted.y))
        if entity is None:
            return None
        if plan.angle_difference(entity.dxf.rotation, rotation) > 1e-6:
            faults.append(f"{code} rotation: {entity.dxf.rotation} instead of {rotation}")
        expect(f"{code} scale", entity.dxf.xscale, 0.5)
        return entity

    def stored(entity, key, wanted):
        if entity is not None and plan.read_map(entity, key, 7000) != wanted:
            faults.append(f"{key} map: {plan.read_map(entity, key, 7000)}")

    if new_line.equals(WRITTEN_LINE):
        faults.append("the segment was not edited")
    stored(moved(plan.OVERFALL, DOWN, along + 180.0), "WL_OVERFALL",
           plan.overfall_map(**DOWN["values"]))
    stored(moved(plan.PUMP_PLANT, STATION, along), "WL_PUMP_PLANT",
           plan.pump_plant_map(**STATION["values"]))
    beside = at(plan.OVERFALL, BESIDE["pos"])
    if beside is not None:
        expect("beside rotation", beside.dxf.rotation, math.degrees(BESIDE["angle"]))
        expect("beside scale", beside.dxf.xscale, 1.0)
    stored(beside, "WL_OVERFALL", plan.overfall_map(**BESIDE["values"]))
    broken = at(plan.PUMP_PLANT, BROKEN["pos"])
    if broken is not None:
        expect("broken scale", broken.dxf.xscale, 1.0)
    short = {k: v for k, v in plan.pump_plant_map(**BROKEN["values"]).items() if k != "ObrPress"}
    stored(broken, "WL_PUMP_PLANT", short)
    print("ok" if not faults else json.dumps(faults, ensure_ascii=False))


if __name__ == "__main__":
    {"route": route, "check": check}[sys.argv[1]](sys.argv[2])
