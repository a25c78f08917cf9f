"""Profile traces on a drawing that holds the sample frame (base point 1000, 2000, scales
1:500 and 1:50, horizon 100, turned by TURN degrees, 0 unless given), written and read with
ezdxf.

write IN OUT [TURN]: adds two traces to the drawing IN and saves OUT: a channel trace (laying 2,
height 0.8) from station 10, mark 106 to station 60, mark 105, and one drawn from its higher
station, from station 120, mark 104 back to station 70, mark 105.
inspect DXF [TURN]: one line per trace in model-space order, "trace LAYING S0 Z0 S1 Z1" with its
vertices turned back into station and mark by numpy, then "up S0 Z0 S1 Z1" and
"down S0 Z0 S1 Z1" for the channel lines it links.
"""

import os
import sys

import ezdxf
import numpy as np

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tests"))
import plan_fixture  # noqa: E402

BASE = np.array([1000.0, 2000.0])
UNITS = np.array([0.002 * 1000.0, 0.02 * 1000.0])
HORIZON = 100.0
# The frame's base line and ordinate directions as columns; set by the frame's turn.
AXES = np.identity(2)


def turn_frame(degrees):
    global AXES
    angle = np.radians(degrees)
    AXES = np.array([[np.cos(angle), -np.sin(angle)], [np.sin(angle), np.cos(angle)]])


def drawing_point(station, mark):
    return tuple(BASE + AXES @ (UNITS * np.array([station, mark - HORIZON])))


def profile_point(x, y):
    station, height = (AXES.T @ (np.array([x, y]) - BASE)) / UNITS
    return station, height + HORIZON


def write(source, target):
    doc = ezdxf.readfile(source)
    msp = doc.modelspace()
    plan_fixture.prof_trace(msp, drawing_point(10, 106), drawing_point(60, 105), laying=2,
                            section="1", channel=0.8)
    plan_fixture.prof_trace(msp, drawing_point(120, 104), drawing_point(70, 105), section="2")
    doc.saveas(target)


LINK_ITEM = 20001


def linked(doc, entity, application):
    """The entity whose handle the trace keeps under the application, if it stands."""
    items = plan_fixture._items(entity, application)
    if items is None or LINK_ITEM not in items:
        return None
    line = doc.entitydb.get(items[LINK_ITEM][1])
    return None if line is None or line.is_alive is False else line


def vertices(polyline):
    points = [profile_point(x, y) for x, y, *_ in polyline.get_points()]
    return " ".join(f"{s:.6f} {z:.6f}" for s, z in points)


def inspect(path):
    doc = ezdxf.readfile(path)
    for entity in doc.modelspace().query("LWPOLYLINE"):
        if not entity.has_xdata("WL_ProfTrace"):
            continue
        laying = plan_fixture.read_map(entity, "WL_ProfTrace", 2000)["hm_layout"]
        print(f"trace {laying} {vertices(entity)}")
        for name, application in (("up", "UP_LINE"), ("down", "DOWN_LINE")):
            line = linked(doc, entity, application)
            if line is not None:
                print(f"{name} {vertices(line)}")


if __name__ == "__main__":
    command, paths = {"write": (write, 2), "inspect": (inspect, 1)}[sys.argv[1]]
    arguments = sys.argv[2:]
    turn_frame(float(arguments[paths]) if len(arguments) > paths else 0.0)
    command(*arguments[:paths])
