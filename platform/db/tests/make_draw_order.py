"""Writes, with ezdxf, a drawing whose model space holds five lines drawn in an order of their
own: a sort-entities table that swaps the first and the last and puts the second after all
others by a sort handle no entity has, then prints the lines' handles as they were added.

    make_draw_order.py VERSION OUT.dxf"""

import sys

from make_drawing import new_document


def main():
    version, target = sys.argv[1], sys.argv[2]
    doc = new_document(version)
    model = doc.modelspace()
    lines = [model.add_line((i, 0), (i, 1)) for i in range(5)]
    handles = [line.dxf.handle for line in lines]
    model.set_redraw_order(
        [(handles[0], handles[4]), (handles[4], handles[0]), (handles[1], "FFFFF")])
    doc.saveas(target)
    print(" ".join(handles))


if __name__ == "__main__":
    main()
