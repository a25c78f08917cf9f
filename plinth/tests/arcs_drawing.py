"""Writes with ezdxf a drawing of plan lines with arcs, each on a layer of its own: an open
lightweight polyline of lines and arcs ("TRACE"), a closed one ("CLOSED"), arcs of 270 and
90 degrees ("ARC270", "ARC90") and a line ("LINE").

usage: arcs_drawing.py OUT.dxf
"""
import sys

import ezdxf


def main():
    doc = ezdxf.new("R2010")
    msp = doc.modelspace()
    msp.add_lwpolyline([(0, 0, 0.5), (10, 0, -1), (20, 0, 0), (20, 15, 0.25), (5, 20, 0)],
                       format="xyb", dxfattribs={"layer": "TRACE"})
    msp.add_lwpolyline([(0, 0, 0), (8, 0, 0.3), (8, 6, 0)], format="xyb", close=True,
                       dxfattribs={"layer": "CLOSED"})
    msp.add_arc((5, 5), 2, 0, 270, dxfattribs={"layer": "ARC270"})
    msp.add_arc((0, 0), 3, 45, 135, dxfattribs={"layer": "ARC90"})
    msp.add_line((1, 2, 3), (4, 6, 3), dxfattribs={"layer": "LINE"})
    doc.saveas(sys.argv[1])
    return 0


if __name__ == "__main__":
    sys.exit(main())
