"""Writes a host drawing with 3D faces whose external reference "Child" names a drawing
with faces that references "Grand" in turn, and a reference "Gone" whose file is nowhere,
with ezdxf; a defined but never inserted reference "Ghost" too. Each drawing inserts its
references 50 and 150 along x. The child names "Nap" as well, unloaded (the flag 128 of its
BLOCK) though its file is there. A second host, "parked.dxf", holds faces and one unloaded
reference, "Parked", to the child, inserted at 250.

    xref_drawings.py FOLDER"""

import pathlib
import sys

import ezdxf

UNLOADED = 128


def drawing(path, layer, references):
    doc = ezdxf.new("R2013")
    model = doc.modelspace()
    model.add_3dface([(0, 0, 1), (10, 0, 2), (0, 10, 3)], dxfattribs={"layer": layer})
    for name, written, places, *flags in references:
        doc.add_xref_def(written, name, flags=20 | sum(flags))
        for x in places:
            model.add_blockref(name, (x, 0))
    doc.saveas(path)


def main():
    folder = pathlib.Path(sys.argv[1])
    drawing(folder / "grand.dxf", "grand", [])
    drawing(folder / "child.dxf", "child", [
        ("Grand", "grand.dxf", [50]), ("Nap", "grand.dxf", [150], UNLOADED)])
    drawing(folder / "host.dxf", "host", [
        ("Child", "child.dxf", [50, 150]), ("Gone", "gone.dxf", [50]), ("Ghost", "grand.dxf", [])])
    drawing(folder / "parked.dxf", "host", [("Parked", "child.dxf", [250], UNLOADED)])


main()
