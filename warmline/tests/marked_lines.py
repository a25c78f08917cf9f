"""Writes a drawing of four lines along y = 0, 10, 20 and 30 from x = 0 to 100, carrying the
products' marks as extended data: "KEST_WL", "KEST_TEV", both, and none."""

import sys

import ezdxf

doc = ezdxf.new("R2013")
for app in ("KEST_WL", "KEST_TEV"):
    doc.appids.new(app)
space = doc.modelspace()
for y, marks in ((0, ["KEST_WL"]), (10, ["KEST_TEV"]), (20, ["KEST_WL", "KEST_TEV"]), (30, [])):
    line = space.add_line((0, y), (100, y))
    for mark in marks:
        line.set_xdata(mark, [(1000, "mark")])
doc.saveas(sys.argv[1])
