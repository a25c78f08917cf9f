"""The pipe marks a profile's cellar shows, read by ezdxf and checked against numpy.

check DXF [TURN]: the traces of the frame of profile_traces.py (turned by TURN degrees) give
the expected texts: at every trace end, the mark of each trace that is not vertical and covers
the station within 1e-6, in station order, as "%.2f" with a decimal comma, joined. The cellar's
texts are the multi-line texts below the frame's base line that carry the product's mark.
Prints "STATION TEXT" for each station found; on any difference prints both lists, exits 1.

cellar DXF [TURN]: every cellar text as saved, one a line: handle, insertion point and raw text.
"""

import os
import re
import sys

import ezdxf
import numpy as np

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "profile-trace", "tests"))
import profile_traces  # noqa: E402

NUMBERS = re.compile(r"^(-?\d+,\d+)+$")


def traces(doc):
    found = []
    for entity in doc.modelspace().query("LWPOLYLINE"):
        if entity.has_xdata("WL_ProfTrace"):
            ends = [profile_traces.profile_point(x, y) for x, y, *_ in entity.get_points()]
            found.append(sorted(ends))
    return sorted(found, key=lambda t: (round(t[0][0], 6), t[1][0]))


def expected(doc):
    lines = traces(doc)
    stations = sorted({round(s, 6) for line in lines for s, _ in line})
    rows = []
    for x in stations:
        marks = [np.interp(x, [a[0], b[0]], [a[1], b[1]]) for a, b in lines
                 if b[0] - a[0] > 1e-6 and a[0] - 1e-6 <= x <= b[0] + 1e-6]
        if marks:
            rows.append((x, "".join(f"{m:.2f}".replace(".", ",") for m in marks)))
    return rows


def found(doc):
    rows = []
    for text in doc.modelspace().query("MTEXT"):
        plain = text.plain_text().strip()
        station, mark = profile_traces.profile_point(text.dxf.insert.x, text.dxf.insert.y)
        if text.has_xdata("KEST_WL") and mark < profile_traces.HORIZON and NUMBERS.match(plain):
            rows.append((round(station, 6), plain))
    return sorted(rows)


def check(path):
    doc = ezdxf.readfile(path)
    want, have = expected(doc), found(doc)
    for station, text in have:
        print(f"{station:.3f} {text}")
    if want != have:
        print("expected:", want, "found:", have)
        sys.exit(1)


def cellar(path):
    for text in ezdxf.readfile(path).modelspace().query("MTEXT"):
        _, mark = profile_traces.profile_point(text.dxf.insert.x, text.dxf.insert.y)
        if text.has_xdata("KEST_WL") and mark < profile_traces.HORIZON:
            print(text.dxf.handle, tuple(text.dxf.insert), repr(text.text))


if __name__ == "__main__":
    profile_traces.turn_frame(float(sys.argv[3]) if len(sys.argv) > 3 else 0.0)
    {"check": check, "cellar": cellar}[sys.argv[1]](sys.argv[2])
