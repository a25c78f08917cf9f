"""Writes a drawing of the plug-in's objects as the drawing session reads them: each entity
carries its object code under tag 7500 of "KEST_WL" and the extended data of its kind.

    plugin_objects.py OUT.dxf TRACES POINTS BROKEN

TRACES trace lines (code 100, "WL_TRACE") of length 10 one after another along y = 0 from
x = 0; POINTS fixed supports (code 111, block references with "WL_FIXEDSUPPORT") at x = 0,
10, ... on y = 0, each with its map; BROKEN fixed supports on y = 5 whose block reference
lacks "WL_FIXEDSUPPORT"."""

import sys

import ezdxf

from plan_fixture import FIXED_SUPPORT, TRACE, mark_kind, trace_map


def mark(entity, code):
    entity.set_xdata("KEST_WL", [(1070, 7500), (1070, code)])


def main(out, traces, points, broken):
    doc = ezdxf.new("R2013")
    for app in ("KEST_WL", "WL_TRACE", "WL_FIXEDSUPPORT"):
        doc.appids.new(app)
    doc.blocks.new("ОПОРА").add_circle((0, 0), 1)
    space = doc.modelspace()
    for n in range(traces):
        mark_kind(space.add_line((n * 10, 0), (n * 10 + 10, 0)), TRACE, trace_map())
    for n in range(points):
        mark_kind(space.add_blockref("ОПОРА", (n * 10, 0)), FIXED_SUPPORT, {"Ordinate": ""})
    for n in range(broken):
        mark(space.add_blockref("ОПОРА", (n * 10, 5)), 111)
    doc.saveas(out)


if __name__ == "__main__":
    main(sys.argv[1], *(int(count) for count in sys.argv[2:5]))
