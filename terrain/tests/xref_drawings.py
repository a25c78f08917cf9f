"""Writes a host drawing with 3D faces whose external reference "Child" names a drawing
with faces that references "Grand" in turn, and a reference "Gone" whose file is nowhere,
with ezdxf; a defined but never inserted reference "Ghost" too. Each drawing inserts its
references 50 and 150 along x.

    xref_drawings.py FOLDER"""

import pathlib
import sys

import ezdxf


def drawing(path, layer, references):
    doc = ezdxf.new("R2013")
    model = doc.modelspace()
    model.add_3dface([(0, 0, 1), (10, 0, 2), (0, 10, 3)], dxfattribs={"layer": layer})
    for name, written, inserted in references:
        doc.add_xref_def(written, name)
        for place in range(inserted):
            model.add_blockref(name, (50 + place * 100, 0))
    doc.saveas(path)


def main():
    folder = pathlib.Path(sys.argv[1])
    drawing(folder / "grand.dxf", "grand", [])
    drawing(folder / "child.dxf", "child", [("Grand", "grand.dxf", 1)])
    drawing(folder / "host.dxf", "host", [
        ("Child", "child.dxf", 2), ("Gone", "gone.dxf", 1), ("Ghost", "grand.dxf", 0)])


main()
