"""A plan for the profile command's script tests, written with the plan fixture, and what the
saved drawings keep of the profiles made on it, read by ezdxf.

    profile_plan.py write OUT.dxf LAYING
        a 1:500 plan of the L-shaped trace (0, 0)-(100, 0)-(100, 80), both segments laid so,
        with a branch (100, 80)-(160, 80) and design marks 96.0, 95.3, 97.2 at the path's
        vertices and 96.5 at the branch's end
    profile_plan.py write-route OUT.dxf COUNT
        a 1:500 plan of one channelless route of COUNT segments, a zigzag of 4-unit steps
        east from (0, 0) that turns 2 units north and back at each vertex, with design marks
        at its ends
    profile_plan.py write-survey OUT.dxf
        write's plan (channelless) moved to a survey's coordinates (2500000, 6500000), with a
        user system there, so that the path is typed as in write's plan, and a characteristic
        point at the path's start stored a rounding off it, as a turned system's pick leaves it
    profile_plan.py lock DXF
        the trace segments put on a layer of their own, "ТРАССЫ", locked, as a designer locks
        the layer of finished traces
    profile_plan.py lock-current DXF
        the drawing's current layer locked, on which a new profile is drawn
    profile_plan.py inspect SAVED.dxf [FRAMES.dxf]
        for each profile frame "frame Fn" (n its place in model space), its attributes, scales,
        horizon and cellar template as stored; the counts of frames, connections and pipes
        on profiles by object code; then each trace segment's ends and the profiles it is
        marked with, frames named Fn ("-" for none); with FRAMES, its frames are named first;
        last "locked NAME" for each locked layer
"""

import math
import re
import sys
from collections import Counter

import plan_fixture as plan

PROFILE_APP = "KEST_PROFILE"
FRAME_TAG = 2000
FIELDS = ("HOR_SCALE", "VERT_SCALE", "HORIZON")
# Frames, connections and pipes on a profile.
PROFILE_CODES = (102, 104, 108)


def write(out, laying):
    doc = plan.new_plan()
    msp = doc.modelspace()
    plan.set_scale(doc, 500)
    laying = int(laying)
    plan.trace_segment(msp, (0, 0), (100, 0), laying=laying)
    plan.trace_segment(msp, (100, 0), (100, 80), laying=laying)
    plan.trace_segment(msp, (100, 80), (160, 80), laying=laying)
    for position, level in (((0, 0), 96.0), ((100, 0), 95.3), ((100, 80), 97.2),
                            ((160, 80), 96.5)):
        plan.elevation_mark(msp, position, level)
    doc.saveas(out)


def write_route(out, count):
    doc = plan.new_plan()
    msp = doc.modelspace()
    plan.set_scale(doc, 500)
    count = int(count)
    vertices = [(4 * i, 2 * (i % 2)) for i in range(count + 1)]
    for start, end in zip(vertices, vertices[1:]):
        plan.trace_segment(msp, start, end)
    plan.elevation_mark(msp, vertices[0], 96.0)
    plan.elevation_mark(msp, vertices[-1], 97.0)
    doc.saveas(out)


def write_survey(out):
    doc = plan.new_plan()
    msp = doc.modelspace()
    plan.set_scale(doc, 500)
    origin = (2500000.0, 6500000.0)

    def world(x, y):
        return origin[0] + x, origin[1] + y

    path = [(0, 0), (100, 0), (100, 80), (160, 80)]
    for start, end in zip(path, path[1:]):
        plan.trace_segment(msp, world(*start), world(*end))
    for position, level in zip(path, (96.0, 95.3, 97.2, 96.5)):
        plan.elevation_mark(msp, world(*position), level)
    plan.char_point(msp, tuple(math.nextafter(value, -math.inf) for value in world(0, 0)))
    doc.header["$UCSORG"] = (*origin, 0.0)
    doc.saveas(out)


def lock(path):
    doc = plan.ezdxf.readfile(path)
    doc.layers.add("ТРАССЫ").lock()
    for entity in doc.modelspace():
        if plan.object_code(entity) == plan.TRACE:
            entity.dxf.layer = "ТРАССЫ"
    doc.saveas(path)


def lock_current(path):
    doc = plan.ezdxf.readfile(path)
    doc.layers.get(doc.header.get("$CLAYER", "0")).lock()
    doc.saveas(path)


def profile_text(entity):
    """The frame's stored text: its pieces, or with a count of none the text its extension
    dictionary keeps under the application's name."""
    if not entity.xdata or PROFILE_APP not in entity.xdata.data:
        return None
    tags = [tag for tag in entity.xdata.data[PROFILE_APP] if tag.code != 1001]
    if [tag.value for tag in tags[:2]] == [FRAME_TAG - 1, 0]:
        record = entity.get_extension_dict()[PROFILE_APP]
        return "".join(str(value) for code, value in record.tags if code == 1)
    return "".join(str(tag.value) for tag in tags if tag.code == 1000)


def field(text, name):
    found = re.search(rf'<{name} type="\d">(.*?)</{name}>', text)
    return found.group(1) if found else "-"


def cellar_template(text):
    for entry in field(text, "ADD_DATA").split(";"):
        key, _, value = entry.partition(":")
        if key == "Dezudi_template":
            return value
    return "-"


def frames_of(msp, frames):
    """Each frame of model space named Fn after those already named, with its stored text."""
    found = []
    for entity in msp:
        text = profile_text(entity)
        if text is not None:
            frames[entity.dxf.handle] = f"F{len(frames) + 1}"
            found.append((entity, text))
    return found


def inspect(path, frames_from=None):
    doc = plan.ezdxf.readfile(path)
    msp = doc.modelspace()
    frames = {}
    if frames_from is not None:
        frames_of(plan.ezdxf.readfile(frames_from).modelspace(), frames)
    for entity, text in frames_of(msp, frames):
        values = " ".join(f"{name}={plan.caret_decoded(field(text, name))}" for name in FIELDS)
        texts = " ".join(f"{attrib.dxf.tag}={attrib.dxf.text}" for attrib in entity.attribs)
        print(f"frame {frames[entity.dxf.handle]} {texts} {values} "
              f"template={cellar_template(text)}")
    codes = Counter(code for code in map(plan.object_code, msp) if code in PROFILE_CODES)
    print("codes", " ".join(f"{code}:{count}" for code, count in sorted(codes.items())))
    for entity in msp:
        if plan.object_code(entity) != plan.TRACE:
            continue
        mapping = plan.read_map(entity, "WL_TRACE", 0)
        start, end = entity.dxf.start, entity.dxf.end
        marks = mapping.get("hm_profIdent") or "-"
        for handle, name in frames.items():
            marks = marks.replace(handle + "#", name + "#")
        print(f"segment ({start.x:g},{start.y:g})-({end.x:g},{end.y:g}) {marks}")
    for layer in doc.layers:
        if layer.is_locked():
            print("locked", layer.dxf.name)


if __name__ == "__main__":
    {"write": write, "write-route": write_route, "write-survey": write_survey, "lock": lock,
     "lock-current": lock_current, "inspect": inspect}[sys.argv[1]](*sys.argv[2:])
