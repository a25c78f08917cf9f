"""Writes network.dxf, the example drawing the demo edits: a small heating network of
supply and return pipes between a source and three consumers, drawn with ezdxf so that the
session reads a drawing our own writer did not make.

usage: /usr/bin/python3 make_network.py [OUT.dxf]
"""
import sys

import ezdxf


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "network.dxf"
    doc = ezdxf.new("R2013", setup=False)
    doc.header["$HANDSEED"] = "100"
    doc.layers.add("Подающий", color=1)
    doc.layers.add("Обратный", color=5)
    doc.layers.add("Камеры", color=3)
    msp = doc.modelspace()
    route = [(0, 0), (40, 0), (40, 25), (80, 25)]
    branches = [((40, 0), (40, -20)), ((80, 25), (80, 45))]
    for layer, offset in (("Подающий", 0.0), ("Обратный", -1.5)):
        for start, end in zip(route, route[1:]):
            msp.add_line((start[0], start[1] + offset), (end[0], end[1] + offset),
                         dxfattribs={"layer": layer})
        for start, end in branches:
            msp.add_line((start[0] + offset, start[1]), (end[0] + offset, end[1]),
                         dxfattribs={"layer": layer})
    for centre in ((40, 0), (40, 25), (80, 25)):
        msp.add_circle(centre, 1.2, dxfattribs={"layer": "Камеры"})
    msp.add_text("ТК-1", dxfattribs={"layer": "Камеры", "height": 1.0, "insert": (41.5, 1.5)})
    doc.saveas(out, encoding="utf-8")


if __name__ == "__main__":
    main()
