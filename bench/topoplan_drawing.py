"""Writes a drawing of POLYLINES polylines and HATCHES hatches carrying Topoplan's extended
data (a string that is no code, then a classifier code), for the Topoplan import benchmark."""

import sys

import ezdxf


def main():
    path, polylines, hatches = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    doc = ezdxf.new("R2018")
    doc.appids.new("IGG_Topoplan")
    msp = doc.modelspace()
    xdata = [(1000, "знак"), (1000, "5020100002")]
    for i in range(polylines):
        x = float(i)
        msp.add_lwpolyline([(x, 0), (x + 1, 1), (x + 2, 0)]).set_xdata("IGG_Topoplan", xdata)
    for i in range(hatches):
        hatch = msp.add_hatch()
        x = float(i)
        hatch.paths.add_polyline_path([(x, 10), (x + 1, 10), (x + 1, 11)], is_closed=True, flags=1)
        hatch.set_xdata("IGG_Topoplan", xdata)
    doc.saveas(path)


if __name__ == "__main__":
    main()
