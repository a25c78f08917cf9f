"""Writes a host drawing with external references, and the drawings they name, with ezdxf:
"Child" (written with a folder that does not exist, found beside the host) inserted twice
and naming "Grand" in turn; "Far" by an absolute path into another folder; "Missing",
whose file is nowhere; "Ghost", defined but inserted nowhere; and "Parked", unloaded (the
flag 128 of its BLOCK) though its file is there.

    make_xrefs.py FOLDER"""

import pathlib
import sys

import ezdxf

UNLOADED = 128


def drawing(path, references):
    doc = ezdxf.new("R2013")
    model = doc.modelspace()
    model.add_3dface([(0, 0, 1), (10, 0, 2), (0, 10, 3)])
    for name, written, inserted, *flags in references:
        doc.add_xref_def(written, name, flags=20 | sum(flags))
        for place in range(inserted):
            model.add_blockref(name, (place * 100, 0))
    doc.saveas(path)


def main():
    folder = pathlib.Path(sys.argv[1])
    far = folder / "far"
    far.mkdir(exist_ok=True)
    drawing(far / "far.dxf", [])
    drawing(folder / "grand.dxf", [])
    drawing(folder / "child.dxf", [("Grand", "grand.dxf", 1)])
    drawing(folder / "host.dxf", [
        ("Child", "/no/such/folder/child.dxf", 2),
        ("Far", str(far / "far.dxf"), 1),
        ("Missing", "missing.dxf", 1),
        ("Ghost", "grand.dxf", 0),
        ("Parked", "child.dxf", 1, UNLOADED),
    ])


main()
