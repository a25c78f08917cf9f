"""Writes, with ezdxf, a drawing holding cellars of the old format.

make_old_cellar.py OUT MODE
    MODE "plain": cellar K1 with five working cells of kind 0 and two of kind 1, cellar K2
    with one of kind 9, a bare text on the data layer and a line on layer 0; "one-layer": the
    same without the data layer; "locked": "plain" with the data layer locked.
"""

import sys

import ezdxf

FRAMES = "РЕЛ_НВК_ПОДВАЛ"
DATA = "РЕЛ_НВК_ПОДВАЛ_ДАННЫЕ"


def working_cell(space, key, kind, row):
    frame = space.add_lwpolyline([(0, -row), (10, -row), (10, -row - 1)], dxfattribs={"layer": FRAMES})
    frame.set_xdata("WORKING_CELL", [(1070, 20300), (1040, 10.0)])
    frame.set_xdata("DEZUDI_CELL", [(1070, 20104), (1070, kind)])
    frame.set_xdata("KEST_DEZUDI", [(1070, 20001), (1000, key)])


def main(out, mode):
    doc = ezdxf.new("R2010")
    for app in ("WORKING_CELL", "DEZUDI_CELL", "KEST_DEZUDI"):
        doc.appids.new(app)
    doc.layers.add(FRAMES)
    space = doc.modelspace()
    if mode != "one-layer":
        layer = doc.layers.add(DATA)
        if mode == "locked":
            layer.lock()
        space.add_text("12,5", dxfattribs={"layer": DATA})
    row = 0
    for key, kinds in (("K1", [0] * 5 + [1] * 2), ("K2", [9])):
        for kind in kinds:
            working_cell(space, key, kind, row)
            row += 1
    space.add_line((0, 0), (5, 5))
    doc.saveas(out)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
