"""Writes a drawing whose external reference "Sub", inserted once, names the drawing
REFERENCE beside it, which this script does not write.

    xref_host.py OUT.dxf REFERENCE"""

import sys

import ezdxf


def main(out, reference):
    doc = ezdxf.new("R2013")
    doc.add_xref_def(reference, "Sub", flags=20)
    doc.modelspace().add_blockref("Sub", (0, 0))
    doc.saveas(out)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
