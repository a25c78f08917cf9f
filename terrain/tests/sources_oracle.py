"""Writes the drawing of the mark-source tests with ezdxf: labels, polylines of each kind,
points and blocks with attributes, on layers of their own. The tests know what each object
holds."""
import sys

import ezdxf


def main(path):
    doc = ezdxf.new("R2010")
    msp = doc.modelspace()
    for layer in ("ОТМЕТКИ", "ЛИНИИ", "ЗЕРКАЛО", "ТОЧКИ", "БЛОКИ", "ДРУГОЙ"):
        doc.layers.add(layer)
    labels = {"ОТМЕТКИ": ["12,5 м", " 12,5", ".5", "-", "7 м", "Н12", "1e400"]}
    for i, text in enumerate(labels["ОТМЕТКИ"]):
        msp.add_text(text, dxfattribs={"layer": "ОТМЕТКИ", "insert": (i, 10, 0)})
        msp.add_mtext(text, dxfattribs={"layer": "ОТМЕТКИ", "insert": (i, 20, 0)})
    msp.add_text("99", dxfattribs={"layer": "ДРУГОЙ", "insert": (0, 30, 0)})

    msp.add_lwpolyline([(0, 0), (1, 0), (1, 1)], dxfattribs={"layer": "ЛИНИИ", "elevation": 5})
    msp.add_polyline2d([(2, 0), (3, 1)], dxfattribs={"layer": "ЛИНИИ", "elevation": (0, 0, 6)})
    msp.add_polyline3d([(4, 0, 7), (5, 1, 8), (6, 2, 9)], dxfattribs={"layer": "ЛИНИИ"})
    msp.add_lwpolyline([(0, 5), (1, 5)], dxfattribs={"layer": "ДРУГОЙ"})
    # A contour another program wrote in a mirrored system: x runs west and the elevation down,
    # so that it lies at (7, 0, 10) and (8, 1, 10) in the world.
    msp.add_lwpolyline([(-7, 0), (-8, 1)], dxfattribs={"layer": "ЗЕРКАЛО", "elevation": -10,
                                                       "extrusion": (0, 0, -1)})

    msp.add_point((1, 2, 3), dxfattribs={"layer": "ТОЧКИ"})
    msp.add_point((4, 5, 6), dxfattribs={"layer": "ТОЧКИ"})
    msp.add_point((7, 8, 9), dxfattribs={"layer": "ДРУГОЙ"})

    for name in ("B#1", "B11", "B@1", "BA1"):
        block = doc.blocks.new(name)
        block.add_circle((0, 0), 0.5)
        block.add_attdef("НОМЕР", (0, 1))
        block.add_attdef("ОТМ", (0, 0))
    placed = [("B#1", (10, 0, 1.25), "1", "101,5"), ("B#1", (11, 0, 2.5), "2", "н/д"),
              ("B11", (12, 0, 3), "3", "103"), ("B@1", (13, 0, 4), "4", "104"),
              ("B#1", (14, 0, 5), "5", "105"), ("BA1", (15, 0, 6), "6", "106")]
    for i, (name, at, number, mark) in enumerate(placed):
        layer = "ДРУГОЙ" if i == 4 else "БЛОКИ"
        ref = msp.add_blockref(name, at, dxfattribs={"layer": layer})
        ref.add_attrib("НОМЕР", number, (at[0], at[1] + 1))
        ref.add_attrib("ОТМ", mark, (at[0], at[1]))
    doc.saveas(path)


if __name__ == "__main__":
    main(sys.argv[1])
