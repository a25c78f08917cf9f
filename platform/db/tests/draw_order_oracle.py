"""Reads a drawing with ezdxf and prints the handles of its model space's entities in the
order they are drawn, on one line: the sort-entities table's order, the entities' own handles
where it gives none."""

import sys

import ezdxf
from ezdxf import reorder


def main(path):
    doc = ezdxf.readfile(path)
    msp = doc.modelspace()
    order = reorder.ascending(msp, msp.get_redraw_order())
    print(" ".join(entity.dxf.handle for entity in order))


if __name__ == "__main__":
    main(sys.argv[1])
