"""A plan whose profile WL_PROFILE makes, and what the saved drawing holds of that profile in
its own terms, read by ezdxf and turned into stations and marks by numpy.

    profile_job.py write OUT.dxf LAYING [drop]
        profile_plan.py's plan (the path (0,0)-(100,0)-(100,80) at 1:500, stations 0, 50 and
        90, design marks 96.0, 95.3 and 97.2) with a characteristic point at (100, 40),
        station 70; with "drop", a drop of 1 m down at (30, 0), station 30; with "crossing", a
        gas main "Г-1" of 200 mm 3 m deep crossing at (60, 0), station 30; with
        "compensator", a loop "К-1" at (40, 0), station 20, and a fixed support "Н-1" at
        (20, 0), station 10; with "consumer", a consumer "Д-1" at the path's end (100, 80),
        station 90
    profile_job.py dug OUT.dxf
        the same path laid channelless, the existing ground flat at 100.0 (black marks at its
        vertices) and the design ground from station 0 to 25 only (red marks 94.0 at (0, 0),
        93.0 at (40, 0) and 94.0 at (50, 0)): a design surface ending below the existing ground
    profile_job.py frame DXF
        "frame BX BY H V HORIZON" of the drawing's one profile frame
    profile_job.py drawing DXF S Z [S Z ...]
        the drawing point "x,y" of each station and mark on that frame
    profile_job.py ground DXF
        the largest difference between a ground line's vertex marks and numpy's interpolation
        of the plan's marks at the vertex's station, "ground N DIFF" (N the vertices)
    profile_job.py traces DXF
        "trace S0 Z0 S1 Z1" (three decimals) per profile pipe, in station order
    profile_job.py clearances DXF
        "clearance S Z D" of each crossing: its centre's station and mark (three decimals)
        and the distance of the centre from the axis of the first pipe over its station
        (four decimals)
    profile_job.py objects DXF CODE
        "CODE S Z" (three decimals) of each object of that code on the frame (its first
        point), by station
    profile_job.py dimensions DXF
        "dimension S0 S1" (three decimals) for each dimension of the model space, the stations
        of the points it measures between, by station
    profile_job.py depths DXF
        "depths S LEFT RIGHT" (three decimals) for each vertical pipe, with the texts of the
        depths linked left and right of it ("-" for none)
    profile_job.py turns DXF
        "turn S SIDE" (three decimals) for each turn of the unfolded plan, by station, SIDE
        "left" or "right" as its arrow points from the strip's line
    profile_job.py notes DXF
        "note S Z TEXT" (three decimals) of each mark note's line and the note it links
    profile_job.py move DXF X Y
        the plan's characteristic point put at (X, Y)
    profile_job.py shift DXF S
        the profile's characteristic point moved along the frame to station S
    profile_job.py pipe-marks TEMPLATES.xml
        the cellar templates made to show each pipe's marks at its ends, two decimals, in plain
        parts
    profile_job.py cellar DXF
        "S TEXT" (three decimals) for each number text of the cellar below the frame's base line
    profile_job.py overlaps DXF
        "overlap A | B" for each pair of the profile's texts whose boxes run over each other
    profile_job.py marks DXF S [S ...]
        numpy's marks of the pipes at each station, as the cellar writes them (a mark two pipes
        share once), "S TEXT"
    profile_job.py plan DXF
        "point X Y" (three decimals) of each characteristic point of the plan
    profile_job.py links DXF
        "links HANDLE TYPE COUNT" for each frame and type of the entities linked to the frame
    profile_job.py layers DXF PREFIX [PREFIX ...]
        "layer NAME COUNT" of the model space's entities on the layers that begin with a prefix
    profile_job.py changed DXF DXF [unused-blocks]
        "changed HANDLE TYPE LAYER" for each object the two drawings hold under one handle
        with other tags, "only in the first HANDLE TYPE LAYER" (or second) for each object
        one of them holds alone; with "unused-blocks", what an anonymous block no INSERT
        shows holds (its record, entities and the objects they own) is left aside
"""

import os
import re
import sys

import numpy as np

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "profile-commands", "insert", "tests"))
import plan_fixture as plan  # noqa: E402
import profile_inserts  # noqa: E402
import profile_plan  # noqa: E402
import text_boxes  # noqa: E402

STATIONS = [0.0, 50.0, 90.0]
MARKS = [96.0, 95.3, 97.2]
FRAME = 102
CROSSING = 105
TRACE = 108
PROFILE_POINT = 103
STRIP_TURN = 134


def write(out, laying, *extras):
    profile_plan.write(out, laying)
    doc = plan.ezdxf.readfile(out)
    plan.char_point(doc.modelspace(), (100.0, 40.0), angle=np.pi / 2)
    if "drop" in extras:
        plan.overfall(doc.modelspace(), (30.0, 0.0), height=1.0, up=False)
    if "compensator" in extras:
        plan.compensator(doc.modelspace(), (40.0, 0.0), ordinate="К-1")
        plan.fixed_support(doc.modelspace(), (20.0, 0.0), ordinate="Н-1")
    if "consumer" in extras:
        plan.consumer_point(doc.modelspace(), (100.0, 80.0), name="Д-1")
    if "crossing" in extras:
        plan.intersection(doc.modelspace(), (60.0, 0.0), name="Г-1", diameter=200.0, depth=3.0,
                          mark=92.6)
    doc.saveas(out)


def dug(out):
    doc = plan.new_plan()
    msp = doc.modelspace()
    plan.set_scale(doc, 500)
    plan.trace_segment(msp, (0, 0), (100, 0), laying=0)
    plan.trace_segment(msp, (100, 0), (100, 80), laying=0)
    for position in ((0, 0), (100, 0), (100, 80)):
        plan.elevation_mark(msp, position, 100.0, mark_type=0)
    for position, level in (((0, 0), 94.0), ((40, 0), 93.0), ((50, 0), 94.0)):
        plan.elevation_mark(msp, position, level, mark_type=1)
    doc.saveas(out)


class Frame:
    def __init__(self, doc):
        frames = [e for e in doc.modelspace() if plan.object_code(e) == FRAME]
        if len(frames) != 1:
            sys.exit(f"{len(frames)} frames")
        text = profile_plan.profile_text(frames[0])
        self.base = np.array([frames[0].dxf.insert.x, frames[0].dxf.insert.y])
        self.h, self.v, self.horizon = (float(plan.caret_decoded(profile_plan.field(text, name)))
                                        for name in profile_plan.FIELDS)
        self.units = np.array([self.h * 1000.0, self.v * 1000.0])

    def profile_point(self, x, y):
        station, height = (np.array([x, y]) - self.base) / self.units
        return station, height + self.horizon

    def drawing_point(self, station, mark):
        return self.base + self.units * np.array([station, mark - self.horizon])


def load(path):
    doc = plan.ezdxf.readfile(path)
    return doc, Frame(doc)


def show_frame(path):
    _, frame = load(path)
    print(f"frame {frame.base[0]:g} {frame.base[1]:g} {frame.h:g} {frame.v:g} {frame.horizon:g}")


def titles(path):
    """Each attribute of the frame as "TAG DX DY", its place from the frame's insertion point."""
    doc, _ = load(path)
    frame = next(e for e in doc.modelspace() if plan.object_code(e) == FRAME)
    for attrib in frame.attribs:
        offset = attrib.dxf.insert - frame.dxf.insert
        print(f"{attrib.dxf.tag} {offset.x:.1f} {offset.y:.1f}")


def drawing(path, *values):
    _, frame = load(path)
    numbers = np.array([float(v) for v in values]).reshape(-1, 2)
    for station, mark in numbers:
        x, y = frame.drawing_point(station, mark)
        print(f"{x:.6f},{y:.6f}")


def ground(path):
    doc, frame = load(path)
    for entity in doc.modelspace().query("LWPOLYLINE"):
        if not any(entity.has_xdata(app) for app in ("RED_LINE", "BLACK_LINE")):
            continue
        points = np.array([frame.profile_point(x, y) for x, y in entity.get_points("xy")])
        expected = np.interp(points[:, 0], STATIONS, MARKS)
        print(f"ground {len(points)} {np.max(np.abs(points[:, 1] - expected)):.6f}")


def profile_traces(doc, frame):
    found = []
    for entity in doc.modelspace():
        if plan.object_code(entity) == TRACE:
            ends = sorted(frame.profile_point(x, y) for x, y in entity.get_points("xy"))
            found.append((ends[0], ends[-1]))
    return sorted(found)


def traces(path):
    doc, frame = load(path)
    for (s0, z0), (s1, z1) in profile_traces(doc, frame):
        print(f"trace {s0:.3f} {z0:.3f} {s1:.3f} {z1:.3f}")


def first_point(entity):
    if entity.dxftype() == "INSERT":
        return entity.dxf.insert.x, entity.dxf.insert.y
    if entity.dxftype() == "LWPOLYLINE":
        return entity.get_points("xy")[0]
    return entity.dxf.start.x, entity.dxf.start.y


def objects(path, code):
    doc, frame = load(path)
    lines = []
    for entity in doc.modelspace():
        if plan.object_code(entity) != int(code):
            continue
        station, mark = frame.profile_point(*first_point(entity))
        lines.append(f"{code} {station:.3f} {mark:.3f}")
    for line in sorted(lines, key=lambda text: float(text.split()[1])):
        print(line)


def dimensions(path):
    doc, frame = load(path)
    found = sorted(sorted(frame.profile_point(p.x, p.y)[0]
                          for p in (entity.dxf.defpoint2, entity.dxf.defpoint3))
                   for entity in doc.modelspace().query("DIMENSION"))
    for s0, s1 in found:
        print(f"dimension {s0:.3f} {s1:.3f}")


def depths(path):
    doc, frame = load(path)
    for entity in doc.modelspace():
        if plan.object_code(entity) != TRACE:
            continue
        (s0, _), (s1, _) = (frame.profile_point(x, y) for x, y in entity.get_points("xy"))
        if abs(s1 - s0) < 1e-6:
            texts = [profile_inserts.text_of(profile_inserts.linked(doc, entity, app, 20001))
                     for app in ("LEFT_DEPTH", "RIGHT_DEPTH")]
            print(f"depths {s0:.3f} {' '.join(texts)}")


def turns(path):
    doc, frame = load(path)
    found = []
    for entity in doc.modelspace():
        if plan.object_code(entity) == STRIP_TURN:
            points = entity.get_points("xy")
            side = "left" if points[-1][1] > points[0][1] else "right"
            found.append((frame.profile_point(*points[0])[0], side))
    for station, side in sorted(found):
        print(f"turn {station:.3f} {side}")


def notes(path):
    doc, frame = load(path)
    for entity in doc.modelspace().query("LWPOLYLINE"):
        if entity.has_xdata("NOTE"):
            station, mark = frame.profile_point(*entity.get_points("xy")[0])
            text = profile_inserts.text_of(profile_inserts.linked(doc, entity, "NOTE", 1005))
            print(f"note {station:.3f} {mark:.3f} {text}")


def move(path, x, y):
    doc = plan.ezdxf.readfile(path)
    for entity in plan.objects(doc.modelspace(), plan.CHAR_POINT):
        entity.dxf.insert = (float(x), float(y))
    doc.saveas(path)


def shift(path, station):
    doc, frame = load(path)
    for entity in doc.modelspace():
        if plan.object_code(entity) == PROFILE_POINT and entity.dxftype() == "LWPOLYLINE":
            points = entity.get_points("xy")
            dx = frame.drawing_point(float(station), 0.0)[0] - points[0][0]
            entity.set_points([(x + dx, y) for x, y in points], format="xy")
    doc.saveas(path)


def plan_points(path):
    for entity in plan.objects(plan.ezdxf.readfile(path).modelspace(), plan.CHAR_POINT):
        print(f"point {entity.dxf.insert.x:.3f} {entity.dxf.insert.y:.3f}")


def pipe_marks(path):
    with open(path, encoding="utf-8") as file:
        text = file.read()
    for old, new in (("<place>Пикеты_точки</place>", "<place>Концы</place>"),
                     ("<place>Отметка</place>", "<place>Отметки</place>"),
                     ("<cell_data_prec>3,0</cell_data_prec>",
                      "<cell_data_prec>2,0</cell_data_prec>"),
                     ("<cell_data_multiplicity>0,50000000</cell_data_multiplicity>",
                      "<cell_data_multiplicity>0,00000000</cell_data_multiplicity>"),
                     ("<last_sign_digit>true</last_sign_digit>",
                      "<last_sign_digit>false</last_sign_digit>"), ("</union>", "")):
        text = text.replace(old, new)
    text = re.sub(r"<union [^>]*>", "", text)
    with open(path, "w", encoding="utf-8") as file:
        file.write(text)


def cellar(path):
    doc, frame = load(path)
    found = []
    for entity in doc.modelspace().query("MTEXT"):
        x, y = entity.dxf.insert.x, entity.dxf.insert.y
        text = entity.plain_text().strip()
        if y < frame.base[1] and re.fullmatch(r"(-?\d+(,\d+)?)+", text):
            found.append((frame.profile_point(x, y)[0], text))
    for station, text in sorted(found):
        print(f"{station:.3f} {text}")


def clearances(path):
    """Each crossing's centre and its distance from the axis of the first pipe over its
    station, measured on the profile in metres."""
    doc, frame = load(path)
    pipes = [pipe for pipe in profile_traces(doc, frame) if pipe[1][0] - pipe[0][0] > 1e-6]
    for entity in doc.modelspace().query("ELLIPSE"):
        if plan.object_code(entity) != CROSSING:
            continue
        centre = np.array(frame.profile_point(entity.dxf.center.x, entity.dxf.center.y))
        start, end = (np.array(p) for p in next(
            (s, e) for s, e in pipes if s[0] - 1e-6 <= centre[0] <= e[0] + 1e-6))
        along = end - start
        t = np.clip(np.dot(centre - start, along) / np.dot(along, along), 0.0, 1.0)
        distance = np.linalg.norm(start + t * along - centre)
        print(f"clearance {centre[0]:.3f} {centre[1]:.3f} {distance:.4f}")


def overlaps(path):
    """Each pair of the profile's texts that run over each other: its frame's head, the
    frame and its cellar, left of its start by the head's room and above the drawing's
    plan."""
    doc, frame = load(path)
    shown = [(text, box) for text, box in text_boxes.text_boxes(doc.modelspace())
             if box.center.x > frame.base[0] - 150 and box.center.y > frame.base[1] - 150]
    for a, b in text_boxes.overlapping(shown):
        print(f"overlap {a} | {b}")


def marks(path, *stations):
    doc, frame = load(path)
    pipes = profile_traces(doc, frame)
    for station in (float(s) for s in stations):
        texts = [f"{np.interp(station, [s0, s1], [z0, z1]):.2f}".replace(".", ",")
                 for (s0, z0), (s1, z1) in pipes
                 if s1 - s0 > 1e-6 and s0 - 1e-6 <= station <= s1 + 1e-6]
        print(f"{station:.3f} {''.join(dict.fromkeys(texts))}")


def links(path):
    """Each frame's "links HANDLE TYPE COUNT": how many entities of the type its "PROFILE" link
    names, by the frame's handle."""
    counts = {}
    for entity in plan.ezdxf.readfile(path).modelspace():
        linked = [tag.value for tag in entity.get_xdata("PROFILE") if tag.code == 1005] \
            if entity.has_xdata("PROFILE") else []
        for frame in linked:
            key = (frame, entity.dxftype())
            counts[key] = counts.get(key, 0) + 1
    for (frame, kind), count in sorted(counts.items()):
        print(f"links {frame} {kind} {count}")


def layers(path, *prefixes):
    """"layer NAME COUNT" of the model space's entities on the layers of the prefixes, by
    layer."""
    counts = {}
    for entity in plan.ezdxf.readfile(path).modelspace():
        layer = entity.dxf.layer if entity.dxf.is_supported("layer") else ""
        if layer.startswith(prefixes):
            counts[layer] = counts.get(layer, 0) + 1
    for layer, count in sorted(counts.items()):
        print(f"layer {layer} {count}")


def tags(entity):
    from ezdxf.lldxf.tagwriter import TagCollector
    collected = TagCollector(dxfversion=entity.doc.dxfversion)
    entity.export_dxf(collected)
    return collected.tags


def unused_blocks(doc):
    """The handles of the anonymous blocks no INSERT shows and of all they own."""
    shown = {insert.dxf.name.upper() for insert in doc.query("INSERT")}
    for block in doc.blocks:
        shown.update(insert.dxf.name.upper() for insert in block.query("INSERT"))
    unused = set()
    for block in doc.blocks:
        if block.name.startswith("*U") and block.name.upper() not in shown:
            unused.add(block.block_record.dxf.handle)
    owners = {entity.dxf.handle: entity.dxf.owner for entity in doc.entitydb.values()
              if entity.dxf.hasattr("owner")}
    def owned(handle):
        for _ in range(64):
            if handle in unused:
                return True
            handle = owners.get(handle)
            if handle is None:
                return False
        return False
    return {handle for handle in owners if owned(handle)}


def changed(first, second, *options):
    docs = [plan.ezdxf.readfile(path) for path in (first, second)]
    aside = set()
    if "unused-blocks" in options:
        for doc in docs:
            aside |= unused_blocks(doc)
    # ezdxf gives each INSERT a sequence end of its own, numbered from the handle seed.
    held = [{e.dxf.handle: e for e in doc.entitydb.values()
             if e.dxftype() != "SEQEND" and e.dxf.handle not in aside} for doc in docs]
    def named(entity):
        layer = entity.dxf.layer if entity.dxf.is_supported("layer") else ""
        return f"{entity.dxf.handle} {entity.dxftype()} {layer}".rstrip()

    for handle in sorted(held[0].keys() & held[1].keys(), key=lambda h: int(h, 16)):
        if tags(held[0][handle]) != tags(held[1][handle]):
            print(f"changed {named(held[0][handle])}")
    for which, own, other in (("first", held[0], held[1]), ("second", held[1], held[0])):
        for handle in sorted(own.keys() - other.keys(), key=lambda h: int(h, 16)):
            print(f"only in the {which} {named(own[handle])}")


if __name__ == "__main__":
    {"write": write, "dug": dug, "frame": show_frame, "titles": titles, "drawing": drawing,
     "ground": ground, "traces": traces, "objects": objects, "depths": depths,
     "dimensions": dimensions, "turns": turns, "notes": notes, "move": move, "shift": shift,
     "plan": plan_points, "pipe-marks": pipe_marks, "cellar": cellar,
     "marks": marks, "clearances": clearances, "overlaps": overlaps,
     "links": links, "layers": layers, "changed": changed}[sys.argv[1]](*sys.argv[2:])
