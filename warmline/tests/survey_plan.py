"""A survey plan in the oldest version, for the script tests of what the plug-in adds to a
drawing it has not been asked to change.

    survey_plan.py write OUT.dxf
        an R12 drawing: a line, a light polyline written as R12 writes one, a text and a
        circle
    survey_plan.py inspect DRAWING.dxf
        the drawing's version and the types of its model space entities in order
"""

import sys

import ezdxf


def write(out):
    doc = ezdxf.new("R12")
    msp = doc.modelspace()
    msp.add_line((0, 0), (100, 0))
    msp.add_polyline2d([(0, 10), (50, 20), (100, 10)])
    msp.add_text("Съёмка", dxfattribs={"insert": (10, 30), "height": 2.5})
    msp.add_circle((50, 50), 5)
    doc.saveas(out)


def inspect(path):
    doc = ezdxf.readfile(path)
    print(doc.dxfversion, " ".join(e.dxftype() for e in doc.modelspace()))


if __name__ == "__main__":
    {"write": write, "inspect": inspect}[sys.argv[1]](sys.argv[2])
