"""Independent answers for the profile tests.

affine BX BY ANGLE H V HORIZON S Z [S Z ...]: the drawing point of each station and mark by
numpy's affine form, one "x y" line each.
stations BX BY ANGLE H V HORIZON X Y [X Y ...]: the station and mark of each drawing point,
the affine form solved by numpy, one "s z" line each.
substring X0 Y0 X1 Y1 ... AX AY BX BY: the stretch of the line between the two points by
shapely's substring, in the line's own direction, one "x y" line per vertex.
onlines line X Y X Y ... [line ...] point X Y [point X Y ...]: the largest distance of the
points from the nearest line, by shapely.
frame DXF HANDLE APP: the stored parts of a profile frame read with ezdxf: "code N" (item 7500
of APP), "pieces N" (the count at 1999, checked against the 1000 strings from 2000), "text T"
(the pieces joined), "attrib TAG VISIBLE TEXT" and "param NAME VALUE" for each.
graphics DXF HANDLE APP BX BY ANGLE H V HORIZON: the profile's graphics read with ezdxf, the
points turned back into station and mark by numpy: "ground APP NAME code N frame F" and its
"vertex APP NAME S Z" lines for each ground line, "level APP" and its "vertex APP - S Z" for
the lines the frame marks, "rule segment" and "rule text T" for the scale rule (code 35),
"ordinate code N S Z" (the top of each code 36 line), "dimension M" (measurement × DIMLFAC)
and "insert NAME ROTATION" for blocks other than the frame.
"""

import sys

import os

import ezdxf
from ezdxf.entities import DimStyleOverride
import numpy as np
from shapely.geometry import LineString, Point
from shapely.ops import substring


def affine(args):
    bx, by, angle, h, v, horizon = (float(a) for a in args[:6])
    turn = np.radians(angle)
    base = np.array([np.cos(turn), np.sin(turn)])
    ordinate = np.array([-base[1], base[0]])
    frame = np.column_stack([base * h * 1000.0, ordinate * v * 1000.0])
    values = np.array([float(a) for a in args[6:]]).reshape(-1, 2)
    values[:, 1] -= horizon
    for point in values @ frame.T + np.array([bx, by]):
        print(f"{point[0]:.12f} {point[1]:.12f}")


def stations(args):
    bx, by, angle, h, v, horizon = (float(a) for a in args[:6])
    turn = np.radians(angle)
    base = np.array([np.cos(turn), np.sin(turn)])
    ordinate = np.array([-base[1], base[0]])
    frame = np.column_stack([base * h * 1000.0, ordinate * v * 1000.0])
    points = np.array([float(a) for a in args[6:]]).reshape(-1, 2)
    for d, z in np.linalg.solve(frame, (points - np.array([bx, by])).T).T:
        print(f"{d:.12f} {z + horizon:.12f}")


def cut(args):
    numbers = [float(a) for a in args]
    line = LineString(np.array(numbers[:-4]).reshape(-1, 2))
    a = line.project(Point(numbers[-4], numbers[-3]))
    b = line.project(Point(numbers[-2], numbers[-1]))
    for x, y in substring(line, min(a, b), max(a, b)).coords:
        print(f"{x:.12f} {y:.12f}")


def on_lines(args):
    lines, points, current = [], [], None
    for token in args:
        if token in ("line", "point"):
            current = []
            (lines if token == "line" else points).append(current)
        else:
            current.append(float(token))
    shapes = [LineString(np.array(c).reshape(-1, 2)) for c in lines]
    print(max(min(shape.distance(Point(*p)) for shape in shapes) for p in points))


def caret_decoded(text):
    sys.path.insert(0, os.path.join(os.path.dirname(__file__), "../../platform/db/tests"))
    from dxf_oracle import caret_decoded as decode

    return decode(text)


def frame(args):
    drawing, handle, app = args
    doc = ezdxf.readfile(drawing)
    if doc.audit().has_errors:
        sys.exit("the drawing does not pass the audit")
    entity = doc.entitydb[handle]
    marks = list(entity.get_xdata(app))
    for number, value in zip(marks[0::2], marks[1::2]):
        if number.value == 7500:
            print(f"code {value.value}")
    tags = list(entity.get_xdata("KEST_PROFILE"))
    items = {n.value: v for n, v in zip(tags[0::2], tags[1::2])}
    count = items[1999].value
    pieces = [items[2000 + i] for i in range(count)]
    if any(p.code != 1000 for p in pieces) or len(items) != count + 1:
        sys.exit(f"not a count and {count} text pieces: {tags}")
    print(f"pieces {count}")
    print("text " + "".join(caret_decoded(p.value) for p in pieces))
    for attrib in entity.attribs:
        print(f"attrib {attrib.dxf.tag} {0 if attrib.is_invisible else 1} {attrib.dxf.text}")
    values = entity.get_extension_dict()["KEST_DYNAMIC_VALUES"]
    stored = list(values.tags)
    for name, value in zip(stored[0::2], stored[1::2]):
        print(f"param {name.value} {value.value}")


def marks(entity, app):
    if not entity.has_xdata(app):
        return {}
    tags = list(entity.get_xdata(app))
    return {n.value: v.value for n, v in zip(tags[0::2], tags[1::2])}


def graphics(args):
    drawing, handle, app = args[:3]
    bx, by, angle, h, v, horizon = (float(a) for a in args[3:9])
    turn = np.radians(angle)
    base = np.array([np.cos(turn), np.sin(turn)])
    ordinate = np.array([-base[1], base[0]])
    frame_matrix = np.column_stack([base * h * 1000.0, ordinate * v * 1000.0])

    def profile_point(x, y):
        d, z = np.linalg.solve(frame_matrix, np.array([x, y]) - np.array([bx, by]))
        return f"{round(d, 6) + 0.0:.6f} {round(z + horizon, 6) + 0.0:.6f}"

    doc = ezdxf.readfile(drawing)
    if doc.audit().has_errors:
        sys.exit("the drawing does not pass the audit")
    frame_entity = doc.entitydb[handle]
    for level in ("WATER_LEVEL", "FROZEN_DEPTH"):
        line = doc.entitydb.get(marks(frame_entity, level).get(20001, ""))
        if line is not None:
            print(f"level {level}")
            for x, y in line.vertices():
                print(f"vertex {level} - {profile_point(x, y)}")
    for entity in doc.modelspace():
        kind = entity.dxftype()
        code = marks(entity, app).get(7500)
        owner = marks(entity, "PROFILE").get(1005)
        for ground in ("RED_LINE", "BLACK_LINE"):
            name = marks(entity, ground).get(20001)
            if kind == "LWPOLYLINE" and name is not None:
                print(f"ground {ground} {name} code {code} frame {int(owner == handle)}")
                for x, y in entity.vertices():
                    print(f"vertex {ground} {name} {profile_point(x, y)}")
        if code == 35 and kind == "LWPOLYLINE":
            print("rule segment")
        if code == 35 and kind == "TEXT":
            print(f"rule text {entity.dxf.text}")
        if code == 36 and kind == "LWPOLYLINE":
            x, y = list(entity.vertices())[-1]
            print(f"ordinate code {code} {profile_point(x, y)}")
        if kind == "DIMENSION":
            factor = DimStyleOverride(entity).get("dimlfac", 1.0)
            print(f"dimension {entity.dxf.actual_measurement * factor:.9f}")
        if kind == "INSERT" and entity.dxf.handle != handle:
            print(f"insert {entity.dxf.name} {entity.dxf.rotation:.9f}")


if __name__ == "__main__":
    {"affine": affine, "stations": stations, "substring": cut, "onlines": on_lines, "frame": frame, "graphics": graphics}[
        sys.argv[1]
    ](sys.argv[2:])
