"""Describes the cross-section objects of a saved drawing as ezdxf reads them.

First the drawn section as the drawer's oracle describes it (sorted), then each frame (a
polyline of object code 140 in "KEST_WL"): its first corner, the project's map of
"WL_TRACE_CUT" a line a key, what its "net%d" marks point at, its support's number, the count of
its "addId%d" marks; then the captions and the pipe notes' texts.
"""

import html
import os
import re
import sys

import ezdxf

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "trace-cuts", "tests"))
import drawn_section_oracle  # noqa: E402

FIELD = re.compile(r'<(\w+) type="\d+"(?:/>|>(.*?)</\1>)')


def values(entity, app):
    return [value for code, value in entity.get_xdata(app) if code != 1070 or value != 20001]


def is_frame(entity):
    return (entity.dxftype() == "LWPOLYLINE" and entity.has_xdata("KEST_WL")
            and [value for _, value in entity.get_xdata("KEST_WL")] == [7500, 140])


def describe_frame(doc, frame):
    x, y = frame.get_points("xy")[0]
    yield f"FRAME {x:.3f} {y:.3f}"
    stored = "".join(value for code, value in frame.get_xdata("WL_TRACE_CUT") if code == 1000)
    for key, value in FIELD.findall(stored):
        yield f"map {key} {html.unescape(value)}"
    apps = list(frame.xdata.data)
    for app in apps:
        if app.startswith("net"):
            target = doc.entitydb.get(values(frame, app)[0])
            yield f"{app} {target.dxftype() if target else '-'}"
    if "balkNum" in apps:
        yield f"balkNum {values(frame, 'balkNum')[0]}"
    yield f"addId {sum(1 for app in apps if app.startswith('addId'))}"


def main(path):
    doc = ezdxf.readfile(path)
    for line in sorted(drawn_section_oracle.describe(doc)):
        print(line)
    for entity in doc.modelspace():
        if is_frame(entity):
            for line in describe_frame(doc, entity):
                print(line)
    for entity in doc.modelspace().query("MTEXT"):
        print(f"CAPTION {entity.text}")
    for entity in doc.modelspace().query("KESTMASKTNOTE"):
        print(f"NOTE {note_text(entity)}")


def note_text(note):
    """The note's multiline text as its text subclass keeps it: the chunks, then the rest."""
    tags = note.xtags.get_subclass("AcDbMText")
    return "".join(value for code, value in tags if code == 3) + tags.get_first_value(1, "")


if __name__ == "__main__":
    main(sys.argv[1])
