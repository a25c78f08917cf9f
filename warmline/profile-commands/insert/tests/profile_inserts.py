"""What the profile insertion commands add to the check module's frame (base point 1000, 2000,
turned by 30 degrees, scales 1:500 and 1:50, horizon 100), written and read with ezdxf.

traces IN OUT LAYING S0 Z0 S1 Z1 [S Z ...]: the drawing IN with a chain of profile traces of the
laying between consecutive stations and marks, saved as OUT.
read DXF: one line per object, points turned back into station and mark by numpy:
"charpoint NAME S Z" for a characteristic point's ordinate (its first vertex), "mark S Z TEXT"
for an elevation-mark note's line (its first vertex) and the note it links, "depth S0 Z0 S1 Z1
TEXT" for a depth note's leader and its text, "valve AIR S Z" for a valve's block, "borehole
HANDLE" for a borehole's note.
"""

import os
import sys

import ezdxf
import numpy as np

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "..", "tests"))
import plan_fixture  # noqa: E402

BASE = np.array([1000.0, 2000.0])
UNITS = np.array([0.002 * 1000.0, 0.02 * 1000.0])
HORIZON = 100.0
TURN = np.radians(30.0)
AXES = np.array([[np.cos(TURN), -np.sin(TURN)], [np.sin(TURN), np.cos(TURN)]])


def drawing_point(station, mark):
    return tuple(BASE + AXES @ (UNITS * np.array([station, mark - HORIZON])))


def profile_point(point):
    station, height = np.linalg.solve(AXES, np.array([point[0], point[1]]) - BASE) / UNITS
    return f"{round(station, 6) + 0.0:.6f} {round(height + HORIZON, 6) + 0.0:.6f}"


def traces(args):
    source, out, laying = args[0], args[1], int(args[2])
    values = [float(a) for a in args[3:]]
    points = [drawing_point(s, z) for s, z in zip(values[0::2], values[1::2])]
    doc = ezdxf.readfile(source)
    msp = doc.modelspace()
    for start, end in zip(points, points[1:]):
        plan_fixture.prof_trace(msp, start, end, laying=laying, section="1")
    doc.saveas(out)


def linked(doc, entity, application, item):
    """The entity whose handle the entity keeps under the application as that item."""
    items = plan_fixture._items(entity, application)
    if items is None or item not in items:
        return None
    return doc.entitydb.get(items[item][1])


def text_of(entity):
    if entity is None:
        return "-"
    if entity.dxftype() == "TEXT":
        return entity.dxf.text
    for subclass in entity.xtags.subclasses:
        if subclass and subclass[0].code == 100 and subclass[0].value == "AcDbMText":
            return "".join(tag.value for tag in subclass if tag.code in (3, 1))
    return "?"


def read(args):
    doc = ezdxf.readfile(args[0])
    if doc.audit().has_errors:
        sys.exit("the drawing does not pass the audit")
    for entity in doc.modelspace():
        kind, code = entity.dxftype(), plan_fixture.object_code(entity)
        if code == 103 and kind == "LWPOLYLINE":
            name = plan_fixture.read_map(entity, "WL_ProfCharPnt", 2000)["name"]
            print(f"charpoint {name} {profile_point(list(entity.vertices())[0])}")
        elif code == 142:
            print(f"borehole {entity.dxf.handle}")
        elif code == 150 and kind == "INSERT":
            air = plan_fixture.read_map(entity, "WL_ProfValve", 2000)["valve-type"]
            print(f"valve {air} {profile_point(entity.dxf.insert)}")
        elif kind == "LWPOLYLINE" and entity.has_xdata("NOTE"):
            start = list(entity.vertices())[0]
            print(f"mark {profile_point(start)} {text_of(linked(doc, entity, 'NOTE', 1005))}")
        elif kind == "LWPOLYLINE" and entity.has_xdata("DEPTH_TEXT"):
            pipe, ground = list(entity.vertices())[:2]
            text = text_of(linked(doc, entity, "DEPTH_TEXT", 20001))
            print(f"depth {profile_point(pipe)} {profile_point(ground)} {text}")


if __name__ == "__main__":
    {"traces": traces, "read": read}[sys.argv[1]](sys.argv[2:])
