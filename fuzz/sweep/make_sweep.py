"""Writes the DXF files of the hostile-value sweep: two drawings made by ezdxf (R12 and
R2018) holding every entity, table and object kind, then one file per change of one group
of the first record of each kind (or of one header variable) to an edge value of its kind,
and one per header variable given with a group of another kind.

    make_sweep.py FOLDER     writes FOLDER/<case>.dxf and prints how many
    make_sweep.py --bases FOLDER   writes only the two drawings (the fuzz seeds)"""

import io
import os
import sys

import ezdxf

INTEGERS = ["0", "-1", "32767", "-32768", "2147483647", "-2147483648", "2147483648",
            "9223372036854775808", "1.5", "abc", ""]
REALS = ["0", "-1", "1e308", "-1e308", "nan", "1e400", "-1e400", "inf", "4.9e-324", "abc", ""]
TEXTS = ["", " ", "x" * 300, "%%c%%d%%p", "\\U+0416^J", "\x01\x7f"]
HANDLES = ["0", "FFFFFFFFFFFFFFFF", "ZZ", "", "1"]
# A header variable given under a group of each other kind: text, real, integer, point.
OTHER_KINDS = {"text": (1, "abc"), "real": (40, "1.5"), "integer": (70, "1"),
               "point": (10, "1.5")}


def kind_of(code):
    """The value kind of a group code, by the ranges of the DXF format."""
    if code == 5 or code == 105 or 320 <= code <= 369 or 390 <= code <= 399 or code == 480:
        return "handle"
    if 10 <= code <= 59 or 110 <= code <= 149 or 210 <= code <= 239 or 460 <= code <= 469 \
            or 1010 <= code <= 1059:
        return "real"
    if 60 <= code <= 99 or 160 <= code <= 179 or 270 <= code <= 299 or 370 <= code <= 389 \
            or 400 <= code <= 409 or 420 <= code <= 459 or 1060 <= code <= 1071:
        return "integer"
    if 310 <= code <= 319 or code == 1004:
        return "binary"
    return "text"


EDGES = {"integer": INTEGERS, "real": REALS, "text": TEXTS, "handle": HANDLES, "binary": ["", "Z"]}


def point_kind(code):
    return "point" if 10 <= code <= 18 else kind_of(code)


def drawing(version):
    """A drawing with one of each kind the reader knows and a few it keeps as they came."""
    doc = ezdxf.new(version)
    msp = doc.modelspace()
    doc.layers.add("Трасса", color=3)
    doc.linetypes.add("DASHED2", pattern=[0.5, 0.25, -0.25])
    doc.styles.add("Notes", font="arial.ttf")
    doc.appids.add("KEST")
    doc.ucs.new("PROFILE", dxfattribs={"origin": (10, 0, 0)})
    doc.views.new("PLAN", dxfattribs={"center": (5, 5), "height": 20, "width": 30})
    block = doc.blocks.new("SUPPORT")
    block.add_line((0, 0), (1, 1))
    block.add_attdef("MARK", (0, 0), dxfattribs={"height": 2.5})
    msp.add_line((0, 0, 0), (10, 5, 0), dxfattribs={"layer": "Трасса", "lineweight": 25})
    msp.add_circle((1, 2), 3)
    msp.add_arc((1, 2), 3, 10, 80)
    msp.add_point((4, 4))
    msp.add_text("Текст", dxfattribs={"height": 2.5, "rotation": 15})
    msp.add_solid([(0, 0), (1, 0), (0, 1)])
    msp.add_3dface([(0, 0, 0), (1, 0, 0), (1, 1, 1)])
    msp.add_polyline2d([(0, 0), (3, 0), (3, 3)])
    msp.add_polyline3d([(0, 0, 0), (3, 0, 1), (3, 3, 2)])
    insert = msp.add_blockref("SUPPORT", (5, 5), dxfattribs={"xscale": 2})
    insert.add_attrib("MARK", "A1", (5, 5))
    msp.add_line((0, 0), (1, 0)).set_xdata("KEST", [(1000, "mark"), (1070, 7), (1040, 1.5)])
    if version != "R12":
        msp.add_lwpolyline([(0, 0, 0, 0, 0.5), (5, 0, 0, 0, 0), (5, 5)])
        msp.add_mtext("Много\\Pстрок", dxfattribs={"char_height": 2, "width": 20})
        msp.add_ellipse((0, 0), (4, 0), 0.5)
        msp.add_spline([(0, 0), (1, 2), (3, 1), (4, 4)])
        msp.add_ray((0, 0), (1, 1))
        msp.add_xline((0, 0), (1, 0))
        hatch = msp.add_hatch(color=2)
        hatch.paths.add_polyline_path([(0, 0), (4, 0), (4, 4)], is_closed=True)
        msp.add_leader([(0, 0), (2, 2), (4, 2)])
        msp.add_linear_dim(base=(0, 3), p1=(0, 0), p2=(4, 0)).render()
        msp.add_wipeout([(0, 0), (2, 0), (2, 2)])
        image_def = doc.add_image_def("plan.png", size_in_pixel=(64, 32))
        msp.add_image(image_def, (10, 10), (6.4, 3.2))
        xrecord = doc.rootdict.add_xrecord("KEST_DATA")
        xrecord.reset([(1, "name"), (40, 2.5), (70, 3), (10, (1, 2, 3))])
        doc.groups.new("PIPES").set_data([msp[0], msp[1]])
        doc.layouts.get("Layout1").add_viewport((5, 5), (8, 6), (0, 0), 10)
    # The same files on every run.
    doc.header["$FINGERPRINTGUID"] = "{00000000-0000-0000-0000-000000000001}"
    doc.header["$VERSIONGUID"] = "{00000000-0000-0000-0000-000000000002}"
    return doc


def tag_pairs(doc):
    """The drawing as (code, value) pairs, both as text."""
    stream = io.StringIO()
    doc.write(stream)
    text = stream.getvalue().split("\n")
    return [(text[i].strip(), text[i + 1]) for i in range(0, len(text) - 1, 2)]


def records(pairs):
    """Per section, the start and end of the first record of each kind: (section, kind,
    start, end), and per header variable (\"HEADER\", name, start, end)."""
    found, seen = [], set()
    section, start, kind = None, None, None

    def close(end):
        if start is not None and (section, kind) not in seen:
            seen.add((section, kind))
            found.append((section, kind, start, end))

    for i, (code, value) in enumerate(pairs):
        if code == "0" and value in ("SECTION", "ENDSEC", "EOF"):
            close(i)
            start = None
            continue
        if code == "2" and i > 0 and pairs[i - 1] == ("0", "SECTION"):
            section = value
            continue
        if section == "HEADER" and code == "9":
            close(i)
            start, kind = i, value
        elif section != "HEADER" and code == "0":
            close(i)
            start, kind = i, value
    return found


def cases(name, pairs):
    """(case name, pairs) for every change the sweep makes to one drawing."""
    for section, kind, start, end in records(pairs):
        done = set()
        for at in range(start + 1, end):
            code = int(pairs[at][0])
            if code == 0 or (section == "HEADER" and code == 9) or code in done:
                continue
            done.add(code)
            for n, value in enumerate(EDGES[kind_of(code)]):
                changed = list(pairs)
                changed[at] = (pairs[at][0], value)
                yield f"{name}-{section}-{kind}-{code}-{n}", changed
        if section == "HEADER" and end - start == 2:
            own = point_kind(int(pairs[start + 1][0]))
            for other, (code, value) in OTHER_KINDS.items():
                if other != own:
                    changed = list(pairs)
                    changed[start + 1] = (str(code), value)
                    yield f"{name}-HEADER-{kind}-as-{other}", changed


def safe(name):
    return "".join(c if c.isalnum() or c in "-_" else "_" for c in name)


def write(folder):
    os.makedirs(folder, exist_ok=True)
    count = 0
    for version in ("R12", "R2018"):
        doc = drawing(version)
        for name, pairs in cases(version, tag_pairs(doc)):
            text = "".join(f"{code}\n{value}\n" for code, value in pairs)
            with open(os.path.join(folder, safe(name) + ".dxf"), "w", encoding="utf-8",
                      newline="\r\n") as out:
                out.write(text)
            count += 1
    return count


def write_bases(folder):
    for version in ("R12", "R2018"):
        drawing(version).saveas(os.path.join(folder, f"every-kind-{version.lower()}.dxf"))


if __name__ == "__main__":
    if sys.argv[1] == "--bases":
        write_bases(sys.argv[2])
    else:
        print(write(sys.argv[1]))
