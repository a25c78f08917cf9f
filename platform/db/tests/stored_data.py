"""The modeler data of R2013 and later drawings, which ezdxf keeps in their ACDSDATA section.

    stored_data.py make VERSION TARGET   a 3DSOLID and a REGION, each with binary data
    stored_data.py show FILE             each model-space entity's handle, kind and data
    stored_data.py text TARGET           an R2010 3DSOLID of SAT text, its handle printed
"""

import sys

import ezdxf


def make(version, target):
    doc = ezdxf.new(version)
    model = doc.modelspace()
    # Every byte value, so that nothing of the binary text is taken for a line end.
    model.add_3dsolid().sab = b"ACIS BinaryFile" + bytes(range(256)) * 3
    model.add_region().sab = b"ACIS BinaryFile" + bytes(reversed(range(256)))
    doc.saveas(target)


def text(target):
    doc = ezdxf.new("R2010")
    solid = doc.modelspace().add_3dsolid()
    solid.sat = ["700 0 1 0", "@8 any body @12 ACIS 32.0 NT @24 Sun Dec 20 09:56:05 2026",
                 "1 9.9999999999999995e-007 1e-010", "body $-1 -1 $-1 $-1 $-1 $-1 #",
                 "End-of-ACIS-data"]
    doc.saveas(target)
    print(solid.dxf.handle)


def show(path):
    for entity in ezdxf.readfile(path).modelspace():
        data = entity.sab.hex() if hasattr(entity, "sab") else "-"
        print(entity.dxf.handle, entity.dxftype(), data)


if __name__ == "__main__":
    if sys.argv[1] == "make":
        make(sys.argv[2], sys.argv[3])
    elif sys.argv[1] == "text":
        text(sys.argv[2])
    else:
        show(sys.argv[2])
