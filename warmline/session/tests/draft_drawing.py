#!/usr/bin/env python3
"""The drawing of the session load tests, and the independent walk of its model space.

Usage: draft_drawing.py write DXF
       draft_drawing.py check DXF CHECKS_JSON

`write` draws, for every object code from 100 to 150, one to three entities of the kind's
entity class with the kind's extended data and its code under tag 7500 of "KEST_WL", in an
interleaved order; besides: an entity whose code is written as a real, one on the layer
"ERASE" that the test erases before loading, one in paper space, and a block reference with
code 101 but without "WL_CPNT". `check` compares the session's cache (code -> handles, in
order) with the walk of model space that skips the layer "ERASE".
"""
import json
import sys

import os

import ezdxf

# The stored form of the trace segments, channels, drainages and the kinds with their own
# collections is the plan fixture writer's.
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "../../tests"))
from plan_fixture import (  # noqa: E402
    CANAL, COMPENSATOR, CONSUMER_POINT, DRAINAGE, FIXED_SUPPORT, INTERSECTION, MARK, OVERFALL,
    PROF_CONNECT, PROF_HOUSE, PROF_TRACE, PUMP_PLANT, SL_SUPPORT, SOURCE_POINT, THERMAL_UNIT,
    TRACE, compensator_map, consumer_map, dynamic_block, intersect_map, mark_kind, mark_object,
    overfall_map, prof_house_map, prof_trace_map, pump_plant_map, thermal_unit_map, trace_map)

# code: (application of the kind, entity drawn)
KINDS = {
    100: ("WL_TRACE", "LINE"), 101: ("WL_CPNT", "INSERT"), 102: ("KEST_PROFILE", "LWPOLYLINE"),
    103: ("WL_ProfCharPnt", "LWPOLYLINE"), 104: ("WL_PROFILE_CONNECTION", "ELLIPSE"),
    105: ("WL_PROFILE_INTERSECTION", "ELLIPSE"), 106: ("WL_PROF_SUPPORT", "INSERT"),
    107: ("WL_PROF_FIXED_SUPPORT", "INSERT"), 108: ("WL_ProfTrace", "LWPOLYLINE"),
    109: ("WL_ProfWell", "LWPOLYLINE"), 110: ("WL_MARK", "INSERT"),
    111: ("WL_FIXEDSUPPORT", "INSERT"), 112: ("WL_INTERSECTION", "INSERT"),
    113: ("WL_PCOMPENSATOR", "INSERT"), 114: ("WL_THERMAL_UNIT", "INSERT"),
    115: ("WL_SLSUPPORT", "INSERT"), 116: ("WL_ConsumerPoint", "INSERT"),
    117: ("WL_PUMP_PLANT", "INSERT"), 118: ("WL_SourcePoint", "INSERT"),
    119: ("WL_OVERFALL", "INSERT"), 120: ("WL_ProfHouse", "OUTLINE"),
    121: ("WL_ProfJack", "LWPOLYLINE"), 122: ("WL_PROFILE_PUMPPLANT", "INSERT"),
    123: ("WL_TRACE_PLANLINE", "LWPOLYLINE"), 124: ("WL_CP_PLANLINE", "LWPOLYLINE"),
    125: ("WL_COMPENSATOR_PLANLINEN", "LWPOLYLINE"), 126: ("WL_FIXSUP_PLANLINE", "LWPOLYLINE"),
    127: ("WL_INTERSECT_PLANLINE", "LWPOLYLINE"), 128: ("WL_OVERFALL_PLANLINE", "LWPOLYLINE"),
    129: ("WL_THERMALUNIT_PLANLINE", "LWPOLYLINE"), 130: ("WL_PUMPPLANT_PLANLINE", "LWPOLYLINE"),
    131: ("WL_CUSTOMER_PLANLINE", "LWPOLYLINE"), 132: ("WL_SLSUP_PLANLINEN", "LWPOLYLINE"),
    133: ("WL_SOURCE_PLANLINE", "LWPOLYLINE"), 134: ("WL_TURN_PLANLINE", "LWPOLYLINE"),
    135: ("WL_CANAL", "LWPOLYLINE"), 136: ("WL_DRAINAGE", "LINE_POLYLINE"),
    137: ("WL_BRANCH_PLANLINE", "LWPOLYLINE"), 138: ("WL_DRAINAGE_PLANLINE", "LWPOLYLINE"),
    139: ("WL_CANAL_PLANLINE", "LWPOLYLINE"), 140: ("WL_TRACE_CUT", "LWPOLYLINE"),
    141: ("WL_TRACE_PLANLINE", "LWPOLYLINE"), 142: ("WL_ProfBorehole", "LWPOLYLINE"),
    143: ("WL_SCH_NET", "LINE"), 144: ("WL_SCH_FIX_SUP", "LWPOLYLINE"),
    145: ("WL_SCH_CHAR_POINT", "CIRCLE"), 146: ("WL_SCH_COMPENSATOR", "INSERT"),
    147: ("WL_SCH_OVERFALL", "POINT"), 148: ("WL_SCH_THERMAL_UNIT", "INSERT"),
    149: ("WL_SCH_SCOMPENSATOR", "POINT"), 150: ("WL_ProfValve", "INSERT"),
}


def draw(space, kind, x, y):
    if kind == "LINE":
        return space.add_line((x, y), (x + 5, y + 1))
    if kind == "LWPOLYLINE":
        return space.add_lwpolyline([(x, y), (x + 3, y), (x + 3, y + 2)])
    if kind == "OUTLINE":
        # A consumer building's six vertices, the last on the first.
        return space.add_lwpolyline([(x, y), (x, y - 2), (x + 1, y - 2), (x + 1, y + 5),
                                     (x, y + 5), (x, y)])
    if kind == "LINE_POLYLINE":
        return space.add_lwpolyline([(x, y), (x + 3, y)])
    if kind == "INSERT":
        return space.add_blockref("WL_BLOCK", (x, y))
    if kind == "ELLIPSE":
        return space.add_ellipse((x, y), major_axis=(2, 0), ratio=0.5)
    if kind == "CIRCLE":
        return space.add_circle((x, y), 1.5)
    return space.add_point((x, y))


# The kinds whose collections are their own: their entities carry a real map.
REAL_MAPS = {
    CANAL: {"trace": ""},
    COMPENSATOR: compensator_map(ins_type=1),
    CONSUMER_POINT: consumer_map(),
    DRAINAGE: {"trace": ""},
    FIXED_SUPPORT: {"Ordinate": ""},
    INTERSECTION: intersect_map(),
    MARK: {"group": "", "type": 1},
    OVERFALL: overfall_map(),
    PROF_CONNECT: {"ProfNameMapKey": "", "ConAngle": 0.0},
    PROF_HOUSE: prof_house_map(),
    PROF_TRACE: prof_trace_map(),
    PUMP_PLANT: pump_plant_map(),
    SL_SUPPORT: {"ord": "", "height": 0.0},
    SOURCE_POINT: consumer_map(),
    THERMAL_UNIT: thermal_unit_map(),
}


def mark(entity, code, key, real=False):
    if code == 100 and key and not real:
        mark_kind(entity, TRACE, trace_map())
        return
    if code in REAL_MAPS and key:
        mark_kind(entity, code, REAL_MAPS[code])
        return
    # The profile's characteristic point keeps its map from item 2000.
    if code == 103 and key:
        mark_object(entity, code, key, 2000, {"name": "ХТ", "blockName": "ВЛ_ХТ", "ins-type": 1})
        return
    entity.set_xdata("KEST_WL", [(1070, 7500), (1040, float(code)) if real else (1070, code)])
    if key:
        entity.set_xdata(key, [(1070, 1), (1070, code)])


def write(path):
    doc = ezdxf.new("R2010")
    for app in {"KEST_WL", *(key for key, _ in KINDS.values())}:
        doc.appids.new(app)
    doc.layers.add("ERASE")
    # Dynamic, as the bellows compensators' block must be.
    dynamic_block(doc, "WL_BLOCK", {"bugFix": 1.0})
    msp = doc.modelspace()
    # Interleaved: the first of every kind, then the second of some, then the third.
    for round_ in range(3):
        for code, (key, kind) in KINDS.items():
            if round_ > (code % 3):
                continue
            mark(draw(msp, kind, code * 10.0, round_ * 10.0), code, key)
    mark(draw(msp, "LINE", 0, -20), 100, "WL_TRACE", real=True)
    erased = draw(msp, "LINE", 0, -30)
    erased.dxf.layer = "ERASE"
    mark(erased, 100, "WL_TRACE")
    mark(draw(doc.layout("Layout1"), "LINE", 0, 0), 100, "WL_TRACE")
    mark(draw(msp, "INSERT", 0, -40), 101, None)
    msp.add_line((0, -50), (1, -50))  # no marks at all
    doc.saveas(path)


def walk(path):
    doc = ezdxf.readfile(path)
    cache = {}
    for entity in doc.modelspace():
        if entity.dxf.layer == "ERASE" or not entity.has_xdata("KEST_WL"):
            continue
        tags = [(t.code, t.value) for t in entity.get_xdata("KEST_WL")]
        for (code, value), (next_code, next_value) in zip(tags, tags[1:]):
            if code == 1070 and value == 7500:
                if next_code == 1070:
                    cache.setdefault(str(next_value), []).append(entity.dxf.handle.upper())
                break
    return cache


def check(path, checks):
    with open(checks, encoding="utf-8") as f:
        found = json.load(f)
    expected = walk(path)
    if found != expected:
        print("session:", json.dumps(found, sort_keys=True))
        print("walk:   ", json.dumps(expected, sort_keys=True))
        return 1
    return 0


if __name__ == "__main__":
    if sys.argv[1] == "write":
        write(sys.argv[2])
        sys.exit(0)
    sys.exit(check(sys.argv[2], sys.argv[3]))
