"""Reads a drawing with ezdxf and checks a drawn cellar section against values computed from
its parameters, or edits such a drawing as a user would.

check PATH BASE_X BASE_Y WIDTH HEIGHT HEAD_WIDTH HEAD_DISTANCE GUID HOST TEXT@X...
    frames: closed LWPOLYLINEs of 4 vertices at the cell corners with their records;
    every TEXT@X an MTEXT of that contents inserted at that x inside the working cell,
    marked with the working frame's handle. Prints every difference; exits 1 on any.
edit-text IN OUT OLD NEW | add-vertex IN OUT HANDLE X Y | erase IN OUT HANDLE
frames PATH GUID HOST
    prints one line per cell frame of the cellar GUID, "KIND X Y HEIGHT", KIND its host
    entry's kind, X and Y its upper left corner, sorted by kind, then from the top; then
    every error of ezdxf's audit.
"""

import math
import sys

import ezdxf


def close(a, b):
    return math.isclose(a, b, rel_tol=1e-9, abs_tol=1e-6)


def items(entity, app):
    return [(tag.code, tag.value) for tag in entity.get_xdata(app)] if entity.has_xdata(app) else []


def mark(entity, app):
    found = [value for code, value in items(entity, app)[1:2]]
    return found[0] if found else None


def tagged(entity, app, first):
    """The items of a sequential record as (tag, code, value), tags from the first."""
    data = items(entity, app)
    out = []
    for i in range(0, len(data) - 1, 2):
        out.append((data[i][1], data[i + 1][0], data[i + 1][1]))
    return out if data and data[0] == (1070, first) else []


def joined(strings):
    """Strings of a record with runs of marked pieces joined; None for a broken run."""
    out, run = [], None
    for text in strings:
        if run is None and text.startswith("@b@"):
            run = text[3:]
        elif run is not None and text[:3] in ("@i@", "@e@"):
            run += text[3:]
            if text.startswith("@e@"):
                out.append(run)
                run = None
        elif run is None:
            out.append(text)
        else:
            return None
    return out if run is None else None


def cell_record_ok(record):
    tags = [t[0] for t in record]
    if not record or record[0] != (20100, 1040, 1.0) or tags != list(range(20100, 20100 + len(record))):
        return False
    middle = record[1:-2]
    if any(t[1] != 1000 or len(t[2]) > 254 for t in middle) or [t[1] for t in record[-2:]] != [1070, 1070]:
        return False
    strings = joined([t[2] for t in middle])
    return strings is not None and len(strings) == 3 and record[-2][2] == 0


def frame_at(doc, corners):
    for line in doc.modelspace().query("LWPOLYLINE"):
        points = [(p[0], p[1]) for p in line.get_points()]
        if len(points) == len(corners) and all(
            close(p[0], c[0]) and close(p[1], c[1]) for p, c in zip(points, corners)
        ):
            return line
    return None


def check(args):
    path = args[0]
    bx, by, width, height, head_width, distance = map(float, args[1:7])
    guid, host = args[7], args[8]
    doc = ezdxf.readfile(path)
    failures = [f"audit error {e.code}: {e.message}" for e in doc.audit().errors]
    working = frame_at(doc, [(bx, by - height), (bx + width, by - height), (bx + width, by), (bx, by)])
    hx = bx - distance - head_width
    head = frame_at(doc, [(hx, by - height), (bx - distance, by - height), (bx - distance, by), (hx, by)])
    for name, frame, kind in (("working", working, 49), ("head", head, 48)):
        if frame is None:
            failures.append(f"no {name} frame at its corners")
            continue
        if not frame.closed:
            failures.append(f"{name} frame is open")
        record = tagged(frame, "DEZUDI_CELL", 20100)
        if not cell_record_ok(record):
            failures.append(f"{name} DEZUDI_CELL record {record}")
        if items(frame, host) != [(1070, 7500), (1070, kind)]:
            failures.append(f"{name} host entry {items(frame, host)}")
        for app, wanted in (("PROF_HANDLE", guid), ("KEST_DEZUDI", guid)):
            if items(frame, app) != [(1070, 20001), (1000, wanted)]:
                failures.append(f"{name} mark {app}: {items(frame, app)}")
    if head is not None:
        record = tagged(head, "HEAD_CELL", 20200)
        if [(t[0], t[1]) for t in record] != [(20200, 1040), (20201, 1040), (20202, 1070)]:
            failures.append(f"HEAD_CELL record {record}")
    if working is not None:
        record = tagged(working, "WORKING_CELL", 20300)
        if [t[0] for t in record][:5] != [20300, 20301, 20302, 20303, 20304]:
            failures.append(f"WORKING_CELL record {record}")
        elif head is not None and record[2][2] != head.dxf.handle:
            failures.append(f"WORKING_CELL names head {record[2][2]}, not {head.dxf.handle}")
        texts = {t.text: t for t in doc.modelspace().query("MTEXT")}
        for wanted in args[9:]:
            text, x = wanted.rsplit("@", 1)
            found = texts.get(text)
            if found is None:
                failures.append(f"no text {text!r}")
                continue
            point = found.dxf.insert
            if not close(point[0], float(x)) or not by - height < point[1] < by:
                failures.append(f"text {text!r} at {tuple(point)}, expected x {x}")
            if mark(found, "KEST_DEZUDI") != working.dxf.handle:
                failures.append(f"text {text!r} names cell {mark(found, 'KEST_DEZUDI')}")
            if items(found, host)[:2] != [(1070, 7500), (1070, 45)]:
                failures.append(f"text {text!r} host entry {items(found, host)}")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


def frames(args):
    path, guid, host = args
    doc = ezdxf.readfile(path)
    found = []
    for line in doc.modelspace().query("LWPOLYLINE"):
        if items(line, "PROF_HANDLE") != [(1070, 20001), (1000, guid)]:
            continue
        entry = items(line, host)
        xs = [p[0] for p in line.get_points()]
        ys = [p[1] for p in line.get_points()]
        kind = entry[1][1] if len(entry) > 1 else -1
        found.append((kind, -max(ys), min(xs), max(ys) - min(ys)))
    for kind, top, x, height in sorted(found):
        print(f"{kind} {x:g} {-top:g} {height:g}")
    for error in doc.audit().errors:
        print(f"audit error {error.code}: {error.message}")
    return 0


def edit(mode, args):
    doc = ezdxf.readfile(args[0])
    space = doc.modelspace()
    if mode == "edit-text":
        for text in space.query("MTEXT"):
            if text.text == args[2]:
                text.text = args[3]
    elif mode == "add-vertex":
        line = doc.entitydb.get(args[2])
        points = list(line.get_points("xy"))
        points.append((float(args[3]), float(args[4])))
        line.set_points(points, "xy")
    elif mode == "erase":
        space.delete_entity(doc.entitydb.get(args[2]))
    doc.saveas(args[1])
    return 0


if __name__ == "__main__":
    mode = sys.argv[1]
    if mode == "frames":
        sys.exit(frames(sys.argv[2:]))
    sys.exit(check(sys.argv[2:]) if mode == "check" else edit(mode, sys.argv[2:]))
