"""Independent reading of the block references of a drawing's model space.

    block_oracle.py DRAWING
        prints one line per INSERT in model space: its block name and insertion point, then
        one line per entity of that block, indented by a tab: its type and, for circles,
        centre and radius (numbers rounded to 4 places).
"""
import sys

import ezdxf


def number(value):
    text = "%.4f" % value
    return "0.0000" if text == "-0.0000" else text


def show(path):
    doc = ezdxf.readfile(path)
    for insert in doc.modelspace().query("INSERT"):
        print("\t".join([insert.dxf.name] + [number(c) for c in insert.dxf.insert]))
        for entity in doc.blocks.get(insert.dxf.name):
            fields = [entity.dxftype()]
            if entity.dxftype() == "CIRCLE":
                fields += [number(c) for c in entity.dxf.center] + [number(entity.dxf.radius)]
            print("\t" + "\t".join(fields))


if __name__ == "__main__":
    show(sys.argv[1])
