#!/usr/bin/env python3
"""Drawings of the channel and drainage script tests, and the checks of what cadhost saved.

Usage: canal_plan.py write OUT.dxf LAYING SIDE [owned]
       canal_plan.py check SAVED.dxf START_X START_Y END_X END_Y SIDE [WRITTEN.dxf]
       canal_plan.py none SAVED.dxf
       canal_plan.py tee OUT.dxf [apart]
       canal_plan.py outlines SAVED.dxf

`write` draws one trace segment from (0, 0) to (10, 0) with the laying, the drainage flag set
and the drainage side; with `owned` also its channel outline and drainage line where the
builders put them for a wall offset of 2 and a drainage offset of 4. `check` expects in the
saved drawing one segment with those ends, one closed channel outline of four vertices
around it at 2 and one open drainage line at 4 on the side, both owned by the segment's
handle; with WRITTEN, they are the entities that drawing had. `none` expects no segment, channel or drainage at all.
`tee` draws a segment from (0, 0) to (60, 0) in a through channel; with `apart` also one from
(30, 10) to (30, 20) in a channel, which a move by (0, -10) puts on the first one's middle.
`outlines` prints, one line a segment by its ends, the vertices of the channel outlines it
owns, rounded to 6 decimals.
"""
import math
import sys

import ezdxf

import plan_fixture as pf

WALL = 2.0
DRAIN = 4.0


def rectangle(start, end):
    """The outline of a lone channel segment in the builders' order."""
    (sx, sy), (ex, ey) = start, end
    length = math.hypot(ex - sx, ey - sy)
    nx, ny = -(ey - sy) / length * WALL, (ex - sx) / length * WALL
    return [(ex + nx, ey + ny), (sx + nx, sy + ny), (sx - nx, sy - ny), (ex - nx, ey - ny)]


def drainage_line(start, end, side):
    (sx, sy), (ex, ey) = start, end
    length = math.hypot(ex - sx, ey - sy)
    sign = 1 if side == 0 else -1
    nx, ny = -(ey - sy) / length * DRAIN * sign, (ex - sx) / length * DRAIN * sign
    return [(sx + nx, sy + ny), (ex + nx, ey + ny)]


def write(out, laying, side, owned):
    doc = pf.new_plan()
    msp = doc.modelspace()
    start, end = (0.0, 0.0), (10.0, 0.0)
    trace = pf.trace_segment(msp, start, end, laying=laying, drainage=1, side=side)
    if owned:
        outline = pf.canal(msp, trace, rectangle(start, end))
        outline.closed = True
        pf.drainage(msp, trace, drainage_line(start, end, side))
    doc.saveas(out)


def tee(out, apart):
    doc = pf.new_plan()
    msp = doc.modelspace()
    pf.trace_segment(msp, (0.0, 0.0), (60.0, 0.0), laying=1)
    if apart:
        pf.trace_segment(msp, (30.0, 10.0), (30.0, 20.0), laying=1)
    doc.saveas(out)


def outlines(path):
    msp = ezdxf.readfile(path).modelspace()
    canals = pf.objects(msp, pf.CANAL)
    rows = []
    for line in pf.objects(msp, pf.TRACE):
        ends = sorted((round(p.x, 6), round(p.y, 6)) for p in (line.dxf.start, line.dxf.end))
        owned = [sorted((round(x, 6), round(y, 6)) for x, y in vertices(c)) for c in canals
                 if pf.read_map(c, "WL_CANAL", 7000).get("trace") == line.dxf.handle.upper()]
        rows.append(f"{ends}: {sorted(owned)}")
    return sorted(rows)


def near(found, expected):
    return len(found) == len(expected) and all(
        math.hypot(a[0] - b[0], a[1] - b[1]) < 1e-6 for a, b in zip(found, expected))


def vertices(polyline):
    return [(x, y) for x, y, *_ in polyline.get_points()]


def companion_handles(msp):
    return [e.dxf.handle for code in (pf.CANAL, pf.DRAINAGE) for e in pf.objects(msp, code)]


def check(path, start, end, side, written=None):
    msp = ezdxf.readfile(path).modelspace()
    faults = []
    if written is not None:
        before = companion_handles(ezdxf.readfile(written).modelspace())
        if companion_handles(msp) != before:
            faults.append(f"companions {companion_handles(msp)}, written {before}")
    traces = pf.objects(msp, pf.TRACE)
    canals = pf.objects(msp, pf.CANAL)
    drainages = pf.objects(msp, pf.DRAINAGE)
    if len(traces) != 1 or len(canals) != 1 or len(drainages) != 1:
        return [f"{len(traces)} segments, {len(canals)} channels, {len(drainages)} drainages"]
    line = traces[0]
    ends = [(line.dxf.start.x, line.dxf.start.y), (line.dxf.end.x, line.dxf.end.y)]
    if not near(ends, [start, end]):
        faults.append(f"segment {ends}")
    owner = line.dxf.handle.upper()
    for name, entity, expected, closed in (
            ("channel", canals[0], rectangle(start, end), True),
            ("drainage", drainages[0], drainage_line(start, end, side), False)):
        if entity.dxftype() != "LWPOLYLINE":
            faults.append(f"{name} is a {entity.dxftype()}")
            continue
        if not near(vertices(entity), expected):
            faults.append(f"{name} {vertices(entity)}, expected {expected}")
        if entity.closed != closed:
            faults.append(f"{name} closed: {entity.closed}")
        key, tag = pf.KINDS[pf.object_code(entity)]
        stored = pf.read_map(entity, key, tag)
        if stored != {"trace": owner}:
            faults.append(f"{name} map {stored}, owner {owner}")
    return faults


def none(path):
    msp = ezdxf.readfile(path).modelspace()
    left = [e.dxftype() for code in (pf.TRACE, pf.CANAL, pf.DRAINAGE)
            for e in pf.objects(msp, code)]
    return [f"left: {left}"] if left else []


def main(arguments):
    if arguments[0] == "write":
        write(arguments[1], int(arguments[2]), int(arguments[3]), arguments[4:] == ["owned"])
        return 0
    if arguments[0] == "tee":
        tee(arguments[1], arguments[2:] == ["apart"])
        return 0
    if arguments[0] == "outlines":
        print("\n".join(outlines(arguments[1])))
        return 0
    if arguments[0] == "check":
        x1, y1, x2, y2 = (float(a) for a in arguments[2:6])
        faults = check(arguments[1], (x1, y1), (x2, y2), int(arguments[6]),
                       arguments[7] if len(arguments) > 7 else None)
    else:
        faults = none(arguments[1])
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
