"""Plans for the coordinate grid and scale commands, and what a saved plan holds of them.

    grid_plan.py write OUT.dxf [SCALE [UCS]]
        an empty 1:SCALE plan (no scale record without SCALE or with 0), its UCS turned by
        UCS degrees
    grid_plan.py xrefs OUT.dxf NAME... 
        a plan inserting each NAME (a drawing beside it) as an external reference at (0, 0)
    grid_plan.py inspect DRAWING.dxf
        as JSON: the scale, the coordinate record's items by number, and the grid's lines
        (world end points) and labels (text, point, height, rotation in degrees)
    grid_plan.py record DRAWING.dxf
        the coordinate record's items, "number value" a line ("-" without a record), then
        "scale N"
    grid_plan.py traces OUT.dxf
        a 1:1000 plan of two trace segments meeting at (30, 0): from (0, 0) and from (30, 40)
    grid_plan.py notes DRAWING.dxf
        per coordinate note "contents height distance-from-base-to-middle", one a line
    grid_plan.py note X Y [PREFIX_X PREFIX_Y]
        the contents a note of site coordinates (X, Y) shows (decimal arithmetic)
    grid_plan.py check DRAWING.dxf PARAMETERS
        the grid the parameters (JSON: origin, start, size in metres, step, scale, indent,
        height, prefixes, angle in degrees of the grid to the world) give, against the
        drawing's; prints every difference, nothing when they agree
"""

import decimal
import json
import math
import os
import sys

import ezdxf
import numpy

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests"))
import plan_fixture as plan  # noqa: E402

GRID = "COORDINATE_NET"
COORD_RECORD = "COORD_DOCUMENT_DATA"


def write(out, scale="0", ucs="0"):
    doc = plan.new_plan()
    if int(scale):
        plan.set_scale(doc, int(scale))
    turn = math.radians(float(ucs))
    doc.header["$UCSXDIR"] = (math.cos(turn), math.sin(turn), 0.0)
    doc.header["$UCSYDIR"] = (-math.sin(turn), math.cos(turn), 0.0)
    doc.saveas(out)


def xrefs(out, names):
    doc = plan.new_plan()
    for index, name in enumerate(names):
        block = f"Ref{index}"
        doc.add_xref_def(name, block, flags=20)
        doc.modelspace().add_blockref(block, (0, 0))
    doc.saveas(out)


def traces(out):
    doc = plan.new_plan()
    plan.set_scale(doc, 1000)
    msp = doc.modelspace()
    plan.trace_segment(msp, (0, 0), (30, 0))
    plan.trace_segment(msp, (30, 40), (30, 0))
    doc.saveas(out)


def notes(path):
    doc = ezdxf.readfile(path)
    for entity in doc.modelspace().query("KESTMASKTNOTE"):
        if not entity.has_xdata("AUTO_COORDINATE_NOTE"):
            continue
        fields = {}
        for subclass in entity.xtags.subclasses:
            name = subclass[0].value if subclass and subclass[0].code == 100 else ""
            fields[name] = {}
            for tag in subclass[1:]:
                fields[name].setdefault(tag.code, tag.value)
        text = fields["AcDbMText"]
        own = fields["KestMaskTNote"]
        first, middle = own[10], own[11]
        distance = math.hypot(middle[0] - first[0], middle[1] - first[1])
        print(f"{text.get(3, '')}{text[1]} {text[40]:.6f} {distance:.6f}")


def note_text(value, prefix):
    """One coordinate as a note writes it: hundreds, prefix, the rest's sign taken before
    rounding, the rest rounded to 0.05 (halves toward zero) with two decimals and a comma."""
    v = decimal.Decimal(repr(float(value)))
    hundreds = int(v) // 100 if v >= 0 else -(int(-v) // 100)
    rest = v - 100 * hundreds
    step = decimal.Decimal("0.05")
    rounded = (abs(rest) / step).quantize(decimal.Decimal(1), rounding=decimal.ROUND_HALF_DOWN)
    text = f"{rounded * step:.2f}".replace(".", ",")
    sign = "+" if rest > 0 or abs(rest) < decimal.Decimal("1e-6") else "-"
    return f"{hundreds}{prefix}{sign}{text}"


def marked(entity):
    return entity.has_xdata(GRID)


def inspect(path):
    doc = ezdxf.readfile(path)
    found = {"scale": plan.read_scale(doc), "coord": None, "lines": [], "labels": []}
    if plan.DOCUMENT_DICTIONARY in doc.rootdict:
        items = plan._items(doc.rootdict[plan.DOCUMENT_DICTIONARY], COORD_RECORD)
        if items is not None:
            found["coord"] = {str(k): v[1] if not isinstance(v[1], tuple) else list(v[1])
                              for k, v in items.items()}
    for entity in doc.modelspace():
        if not marked(entity):
            continue
        if entity.dxftype() == "LWPOLYLINE":
            points = [list(p[:2]) for p in entity.get_points("xy")]
            found["lines"].append(points)
        elif entity.dxftype() == "TEXT":
            point = entity.dxf.align_point if entity.dxf.halign or entity.dxf.valign \
                else entity.dxf.insert
            found["labels"].append({"text": entity.dxf.text, "at": [point[0], point[1]],
                                    "height": entity.dxf.height,
                                    "rotation": entity.dxf.rotation,
                                    "mark": entity.get_xdata(GRID)[-1].value})
    return found


def label(value, prefix):
    # Whole metres, halves toward zero; C's division and remainder.
    whole = math.copysign(math.ceil(abs(value) - 0.5), value) if value else 0.0
    v = int(whole)
    hundreds = int(v / 100)
    return f"{hundreds}{prefix}+{v - 100 * hundreds}"


def expected(p):
    """Lines and labels in world points, in drawing order."""
    k = 1000.0 / p["scale"]
    turn = math.radians(p.get("angle", 0.0))
    rotation = numpy.array([[math.cos(turn), -math.sin(turn)], [math.sin(turn), math.cos(turn)]])
    origin = numpy.array(p["origin"], dtype=float)
    start = numpy.array(p["start"], dtype=float)
    step, indent, h = p["step"], p["indent"], p["height"]

    def world(point):
        return list(origin + k * rotation @ (numpy.array(point, dtype=float) - start))

    lines, labels = [], []
    for rows in (True, False):
        along_size, across_size = (p["size"][0], p["size"][1]) if rows else \
            (p["size"][1], p["size"][0])
        along0, across0 = (start[0], start[1]) if rows else (start[1], start[0])
        a0 = along0 - indent
        a1 = a0 + math.trunc(along_size / step) * step + step + 2 * indent
        last = across0 + math.trunc(across_size / step) * step + step
        c = across0
        while c <= last + 1e-9:
            pt = (lambda a, c=c: (a, c)) if rows else (lambda a, c=c: (c, a))
            lines.append([world(pt(a0)), world(pt(a1))])
            for a in (a0 - h, a1 + h):
                x, y = pt(a)
                text = label(y, p["prefix"][1]) if rows else label(x, p["prefix"][0])
                labels.append({"text": text, "at": world((x, y)), "height": h * 1.0})
            c += step
    return lines, labels


def close(a, b):
    return all(abs(x - y) < 1e-6 for x, y in zip(numpy.ravel(a), numpy.ravel(b)))


def check(path, parameters):
    p = json.loads(parameters)
    found = inspect(path)
    lines, labels = expected(p)
    problems = []
    if len(found["lines"]) != len(lines):
        problems.append(f"{len(found['lines'])} lines, expected {len(lines)}")
    for got, want in zip(found["lines"], lines):
        if not close(got, want):
            problems.append(f"line {got}, expected {want}")
    if len(found["labels"]) != len(labels):
        problems.append(f"{len(found['labels'])} labels, expected {len(labels)}")
    for got, want in zip(found["labels"], labels):
        if got["text"] != want["text"] or not close(got["at"], want["at"]) or \
                abs(got["height"] - want["height"]) > 1e-6 or \
                got["mark"] != "Координатная сетка":
            problems.append(f"label {got}, expected {want}")
    for problem in problems:
        print(problem)


def main(arguments):
    mode = arguments[0]
    if mode == "write":
        write(*arguments[1:])
    elif mode == "xrefs":
        xrefs(arguments[1], arguments[2:])
    elif mode == "inspect":
        print(json.dumps(inspect(arguments[1]), ensure_ascii=False))
    elif mode == "traces":
        traces(arguments[1])
    elif mode == "notes":
        notes(arguments[1])
    elif mode == "note":
        prefixes = arguments[3:5] or ["Б", "А"]
        print(note_text(arguments[2], prefixes[1]) + "\\P" + note_text(arguments[1], prefixes[0]))
    elif mode == "record":
        found = inspect(arguments[1])
        if found["coord"] is None:
            print("-")
        for number, value in (found["coord"] or {}).items():
            if isinstance(value, float):
                value = f"{value:.6f}"
            elif isinstance(value, list):
                value = ",".join(f"{v:.6f}" for v in value)
            print(f"{number} {value}")
        print(f"scale {found['scale']}")
    elif mode == "check":
        check(arguments[1], arguments[2])
    else:
        raise SystemExit(f"unknown mode {mode}")


if __name__ == "__main__":
    main(sys.argv[1:])
