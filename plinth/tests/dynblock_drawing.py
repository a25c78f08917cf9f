"""Writes with ezdxf a drawing with a dynamic support block "ОПОРА" (a post and a cross-bar
that the real property "ВЫСОТА_1" moves up) and two references of it in model space, one
of them keeping the value 12.5 of its own.

usage: dynblock_drawing.py OUT.dxf
"""
import sys

import ezdxf


def main():
    doc = ezdxf.new("R2010")
    block = doc.blocks.new("ОПОРА")
    block.add_line((0, 0), (0, 10))
    block.add_line((-2, 10), (2, 10))
    properties = block.block_record.new_extension_dict().add_xrecord("KEST_DYNAMIC_PROPERTIES")
    properties.extend([(1, "ВЫСОТА_1"), (290, 0), (40, 10.0), (92, 0), (93, 1), (94, 1),
                       (14, (0, 1, 0)), (1, "Формат"), (290, 0), (300, "А4"), (92, 2),
                       (300, "А4"), (300, "А3"), (93, 0), (14, (0, 0, 0))])
    msp = doc.modelspace()
    msp.add_blockref("ОПОРА", (100, 0))
    stretched = msp.add_blockref("ОПОРА", (200, 0))
    values = stretched.new_extension_dict().add_xrecord("KEST_DYNAMIC_VALUES")
    values.extend([(1, "ВЫСОТА_1"), (40, 12.5)])
    doc.saveas(sys.argv[1])
    return 0


if __name__ == "__main__":
    sys.exit(main())
