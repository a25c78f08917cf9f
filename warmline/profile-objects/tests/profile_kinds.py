#!/usr/bin/env python3
"""Reads the objects of the profile kinds from a saved drawing, as another program would.

Usage: profile_kinds.py house DXF HANDLE BX BY ANGLE HOR VERT HORIZON
       profile_kinds.py shapes DXF BX BY ANGLE HOR VERT HORIZON HANDLE...
       profile_kinds.py drawing DXF BX BY ANGLE HOR VERT HORIZON FRAME HANDLE...
       profile_kinds.py order DXF
       profile_kinds.py links DXF HANDLE KEY...
       profile_kinds.py hatch DXF HANDLE
       profile_kinds.py nearest frame BX BY ANGLE HOR VERT LENGTH HORIZON TOP ... point X Y LIMIT ...

`shapes` prints, for each handle, a polyline's vertices or an ellipse's centre as profile
positions, with the ellipse's semi-axes in drawing units, or a block reference's block, its
insertion point as a profile position and whether it links an ordinate. `house` prints the object code of the outline, its vertices as profile positions (station
and mark) computed from the frame's base point, base-line angle in degrees, scales and
horizon, the hatch it links under "HATCH" and its stored map key by key. `drawing` prints the
frame's code and whether it keeps its data under "KEST_PROFILE", how far the end of its
horizon note's leader lies from the base point moved back 35 units along the base line and the
note's text, then for each object its code, its shape as `shapes` gives it and its map key by
key. `links` prints each key with the handle the entity links under it ("None" without).
`hatch` prints a fill's pattern, whether it is solid and associative, and each boundary path's
edge types with the handles of its source entities.
`order` prints the handle of the entity drawn last in model space by its sort-entities table.
`nearest` prints,
for each point, the index of the frame shapely finds for it: the first whose outline (from the
base point up to the top mark and along the length) holds it or lies within 1e-6, else the
one whose outline is nearest and nearer than the limit; -1 for none.
"""
import os
import sys

import ezdxf
import numpy as np
from shapely.geometry import Point, Polygon

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../tests"))
from plan_fixture import object_code, read_map  # noqa: E402


def link(entity, key):
    if not entity.has_xdata(key):
        return None
    tags = list(entity.get_xdata(key))
    return {n.value: v.value for n, v in zip(tags[0::2], tags[1::2])}.get(20001)


def profile_positions(bx, by, angle, hor, vert, horizon):
    turn = np.radians(angle)
    base = np.array([np.cos(turn), np.sin(turn)])
    ordinate = np.array([-base[1], base[0]])
    matrix = np.column_stack([base * hor * 1000.0, ordinate * vert * 1000.0])

    def position(x, y):
        station, rise = np.linalg.solve(matrix, np.array([x, y]) - np.array([bx, by]))
        return round(station, 6) + 0.0, round(rise + horizon, 6) + 0.0

    return position


def shown(value):
    if isinstance(value, tuple):
        return " ".join(repr(part) for part in value)
    return str(value)


def house(args):
    doc = read_drawing(args[0])
    position = profile_positions(*(float(a) for a in args[2:8]))
    outline = doc.entitydb[args[1]]
    print(f"code {object_code(outline)}")
    for x, y in outline.vertices():
        station, mark = position(x, y)
        print(f"vertex {station:.6f} {mark:.6f}")
    hatch = doc.entitydb.get(link(outline, "HATCH") or "")
    if hatch is not None:
        paths = list(hatch.paths)
        vertices = len(paths[0].vertices) if paths else 0
        print(f"hatch {hatch.dxf.pattern_name} {hatch.dxf.pattern_scale:g} loops {len(paths)}"
              f" vertices {vertices} layer {hatch.dxf.layer}")
    for key, value in sorted(read_map(outline, "WL_ProfHouse", 2000).items()):
        print(f"map {key} {shown(value)}")


def shape(entity, position):
    if entity.dxftype() == "LWPOLYLINE":
        points = " ".join("%.6f %.6f" % position(x, y) for x, y in entity.vertices())
        print(f"line {points}")
    elif entity.dxftype() == "ELLIPSE":
        centre = entity.dxf.center
        major = np.hypot(entity.dxf.major_axis.x, entity.dxf.major_axis.y)
        print("ellipse %.6f %.6f" % position(centre.x, centre.y) +
              f" {major:.6f} {major * entity.dxf.ratio:.6f}")
    elif entity.dxftype() == "INSERT":
        at = entity.dxf.insert
        print(f"insert {entity.dxf.name} " + "%.6f %.6f" % position(at.x, at.y) +
              f" ordinate {link(entity, 'ORDINATE') is not None}")


def read_drawing(drawing):
    doc = ezdxf.readfile(drawing)
    if doc.audit().has_errors:
        sys.exit("the drawing does not pass the audit")
    return doc


def shapes(args):
    doc = read_drawing(args[0])
    position = profile_positions(*(float(a) for a in args[1:7]))
    for handle in args[7:]:
        shape(doc.entitydb[handle], position)


# Where each kind keeps its map: application and first item.
KIND_MAPS = {103: ("WL_ProfCharPnt", 2000), 104: ("WL_PROFILE_CONNECTION", 7000),
             106: ("WL_PROF_SUPPORT", 2000), 107: ("WL_PROF_FIXED_SUPPORT", 2000),
             108: ("WL_ProfTrace", 2000), 120: ("WL_ProfHouse", 2000),
             105: ("WL_PROFILE_INTERSECTION", 7000), 150: ("WL_ProfValve", 2000),
             109: ("WL_ProfWell", 2000)}


def drawing(args):
    doc = read_drawing(args[0])
    bx, by, angle = (float(a) for a in args[1:4])
    position = profile_positions(*(float(a) for a in args[1:7]))
    frame = doc.entitydb[args[7]]
    print(f"frame code {object_code(frame)} data {frame.has_xdata('KEST_PROFILE')}")
    leader = doc.entitydb[link(frame, "NOTE_LINE")]
    turn = np.radians(angle)
    aim = np.array([bx, by]) - 35.0 * np.array([np.cos(turn), np.sin(turn)])
    end = np.array(list(leader.vertices())[-1])
    # The note's own mark keeps the handle as its only value.
    note = doc.entitydb[next(t.value for t in leader.get_xdata("NOTE") if t.code == 1005)]
    text = next(tag.value for tag in note.xtags.subclasses[2] if tag.code == 1)
    print(f"horizon note off by {np.hypot(*(end - aim)):.6f} text {text}")
    for handle in args[8:]:
        entity = doc.entitydb[handle]
        code = object_code(entity)
        print(f"object {code}")
        shape(entity, position)
        for key, value in sorted(read_map(entity, *KIND_MAPS[code]).items()):
            print(f"map {key} {shown(value)}")


def links(args):
    entity = read_drawing(args[0]).entitydb[args[1]]
    for key in args[2:]:
        print(f"link {key} {link(entity, key)}")


def hatch(args):
    fill = read_drawing(args[0]).entitydb[args[1]]
    print(f"hatch {fill.dxf.pattern_name} solid {fill.dxf.solid_fill} "
          f"associative {fill.dxf.associative}")
    for path in fill.paths:
        edges = " ".join(type(edge).__name__ for edge in path.edges)
        print(f"path {edges} sources {' '.join(path.source_boundary_objects)}")


def order(args):
    from ezdxf import reorder
    msp = read_drawing(args[0]).modelspace()
    print(list(reorder.ascending(msp, msp.get_redraw_order()))[-1].dxf.handle)


def outline(bx, by, angle, hor, vert, length, horizon, top):
    turn = np.radians(angle)
    base = np.array([np.cos(turn), np.sin(turn)])
    along = base * length * hor * 1000.0
    rise = np.array([-base[1], base[0]]) * (top - horizon) * vert * 1000.0
    origin = np.array([bx, by])
    return Polygon([origin, origin + rise, origin + rise + along, origin + along])


def nearest(args):
    frames, points = [], []
    tokens = iter(args)
    for token in tokens:
        if token == "frame":
            frames.append(outline(*(float(next(tokens)) for _ in range(8))))
        else:
            points.append(tuple(float(next(tokens)) for _ in range(3)))
    for x, y, limit in points:
        point = Point(x, y)
        holding = [i for i, frame in enumerate(frames) if frame.distance(point) < 1e-6]
        if holding:
            print(holding[0])
            continue
        found, best = -1, limit
        for i, frame in enumerate(frames):
            distance = frame.exterior.distance(point)
            if distance < best:
                found, best = i, distance
        print(found)


if __name__ == "__main__":
    {"house": house, "shapes": shapes, "drawing": drawing, "order": order,
     "nearest": nearest, "links": links, "hatch": hatch}[sys.argv[1]](sys.argv[2:])
