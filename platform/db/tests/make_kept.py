"""Writes, with ezdxf, a drawing of the given DXF version holding what a reader must keep as
it stands though it cannot use it: a reference to a block the drawing lacks and an arc whose
angles lie past a full turn.

    make_kept.py VERSION OUT.dxf"""

import sys

from make_drawing import new_document


def main():
    version, target = sys.argv[1], sys.argv[2]
    doc = new_document(version)
    model = doc.modelspace()
    # ezdxf refuses a reference to a block it does not hold: the block goes after it.
    doc.blocks.new("Нет_такого")
    model.add_blockref("Нет_такого", (5, 5), dxfattribs={"layer": "0"})
    del doc.blocks["Нет_такого"]
    model.add_arc((1, 2), 3, 1040, 440.5)
    model.add_line((0, 0), (10, 0))
    doc.saveas(target)


if __name__ == "__main__":
    main()
